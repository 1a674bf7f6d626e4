#include "engine/core/Files.h"
#include "engine/core/TempFolder.h"
#include "game/app/CommandLine.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    Engine::AppOptions options = Game::defaultAppOptions();
    CLI::App commandLine("Plays the game without a window, on a virtual clock.", "playtest");
    commandLine.require_subcommand(1);

    std::string file;
    CLI::App& run = *commandLine.add_subcommand("run", "Runs a script; docs/playtest.md lists the commands");
    run.add_option("FILE", file, "The script, or - for standard input")->required();
    Game::addCommonOptions(run, options);
    CLI11_PARSE(commandLine, argc, argv);

    // Never the player's own save.
    const Engine::TempFolder newSave;
    if (options.dataFolder.empty())
        options.dataFolder = newSave.path();

    Playtest::Session session(options);
    Playtest::runScript(session, file, Engine::readFile(file == "-" ? "/dev/stdin" : file));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
