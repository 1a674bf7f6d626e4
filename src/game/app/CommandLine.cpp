/*
 * Supplies the game's starting options and binds command line options to them. Options that need
 * checking or converting go through callbacks, which throw a CLI validation error on bad input;
 * the others are written straight into the struct. Whatever is not given keeps the value it had
 * before parsing.
 */
#include "game/app/CommandLine.h"

#include "engine/assets/Resources.h"
#include "engine/platform/database/DatabaseAddress.h"
#include "game/app/NoticeText.h"

#include <CLI/CLI.hpp>

namespace Game {

using namespace Engine;

namespace {

IVec2 parseSize(const std::string& text) {
    const auto sides = split(text, 'x');
    // Text that is not a number becomes 0 and fails the lower bound of 100. The count of parts is
    // still needed: a lone \"1920\" would serve as both sides, and 800x600x400 would pass as 800
    // by 400.
    const IVec2 size(toNumber<int>(sides.front()).value_or(0), toNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 100 || std::max(size.x, size.y) > 8192)
        throw CLI::ValidationError("--size", "expected a size such as 1920x1080");
    return size;
}

// Checked here and not by a validator, whose message could repeat a password.
std::string checkedAddress(const std::string& text) {
    try {
        const DatabaseAddress address = DatabaseAddress::parse(text);
        // A file path is fixed against the working directory of this moment, so a later change of
        // directory cannot move it: data/r.db given in /games becomes /games/data/r.db. A server
        // address is kept as typed.
        return address.isServer() ? text : std::filesystem::absolute(address.file).string();
    } catch (const std::exception& error) {
        // Turns a failure to parse into the error type that CLI11 reports as a bad option.
        throw CLI::ValidationError("--ranking", error.what());
    }
}

void addSharingOptions(CLI::App& commandLine, AppOptions& options) {
    const std::string group = "Ranking and cloud save";
    commandLine.add_option("--name", options.playerName, "Your name in the ranking; it is remembered")
        ->type_name("NAME")
        ->group(group);
    commandLine
        .add_option_function<std::string>(
            "--ranking", [&](const std::string& text) { options.databaseAddress = checkedAddress(text); },
            "The weekly ranking: a SQLite file, or redis://[user@]host[:port]\n"
            "with its password in $BRAMBLEKEEP_RANKING_PASSWORD\n"
            "(default: ranking.db in the data folder)")
        ->type_name("URL")
        ->group(group);
    commandLine
        .add_option("--cloud-dir", options.cloudFolder,
                    "The folder for the cloud save; a synced one carries it between\n"
                    "machines (default: cloud in the data folder)")
        ->type_name("FOLDER")
        ->group(group);
    // Read while the options are being added, before parsing, and whether or not a ranking address
    // is given.
    if (const char* password = std::getenv("BRAMBLEKEEP_RANKING_PASSWORD"))
        options.databasePassword = password;
}

} // namespace

AppOptions defaultAppOptions() {
    return {.productName = "Bramblekeep",
            .version = BRAMBLEKEEP_VERSION,
            .identifier = "game.bramblekeep",
            .assetPacks = {Resources::builtPack("bramblekeep")},
            .firstScene = "Init",
            .noticeText = noticeText};
}

// The bindings and callbacks keep references to `options`, so it must outlive the parsing.
void addCommonOptions(CLI::App& commandLine, AppOptions& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "The folder for the saved game")->type_name("FOLDER");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.screenSize = parseSize(text); }, "The window's size")
        ->type_name("WxH");
    addSharingOptions(commandLine, options);

    const std::string group = "For developers";
    commandLine.add_option("--seed", options.seed, "The seed of all chance")->group(group);
    commandLine.add_option("--scene", options.firstScene, "The first scene")->type_name("NAME")->group(group);
    commandLine
        .add_option_function<std::string>(
            "--pack", [&](const std::string& name) { options.assetPacks.push_back(Resources::builtPack(name)); },
            "An asset pack to lay over the game's own")
        ->type_name("NAME")
        ->group(group);
}

} // namespace Game
