/*
 * Reads the command line, plays one of three subcommands on a single Session and, if asked, prints
 * the frames' report. The subcommands share variables for the options that they have in common, so
 * the code after parsing need not ask which one set them. The save folder is settled before the
 * session starts, because building the session already runs the game's first frame. An exception
 * from any of this ends in one handler, which prints its message and returns 1.
 */
#include "engine/core/Files.h"
#include "engine/core/TempFolder.h"
#include "game/app/CommandLine.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"
#include "zelnor/system/LanguageHelper.h"
#include "zelnor/system/SystemHelper.h"

#include <CLI/CLI.hpp>

#include <iostream>

// The handler covers the whole body, so the session and the temporary folder are already destroyed
// when the message is printed.
int main(int argc, char** argv) try {
    Engine::AppOptions options = Game::defaultAppOptions();
    CLI::App commandLine("Plays the game without a window, on a virtual clock.", "playtest");
    commandLine.require_subcommand(1);

    std::string file;
    CLI::App& run = *commandLine.add_subcommand("run", "Runs a script; docs/playtest.md lists the commands");
    run.add_option("FILE", file, "The script, or - for standard input")->required();
    Game::addCommonOptions(run, options);
    bool skipsContrast = false;
    run.add_flag("--no-contrast", skipsContrast, "expect-legible checks the texts' sizes and room only");

    float minutes = 0;
    CLI::App& monkey = *commandLine.add_subcommand("monkey", "Plays at random; prints a script that repeats a failure");
    monkey.add_option("--minutes", minutes, "For how long, in the game's own time")->required();
    monkey.add_option("--after", file, "A script to run first")->type_name("FILE");
    Game::addCommonOptions(monkey, options);

    Playtest::CampaignOptions bot;
    CLI::App& campaign = *commandLine.add_subcommand("campaign", "A bot plays the stages; prints a row for each");
    campaign.add_option("--to-stage", bot.toStage, "The last stage to play")->check(CLI::PositiveNumber);
    campaign.add_option("--tries", bot.maxTries, "How often it may try a stage (3)")->check(CLI::PositiveNumber);
    campaign.add_flag("--do-nothing", bot.doesNothing, "It only watches the battles");
    campaign.add_flag("--never-upgrade", bot.neverUpgrades, "It buys no levels in the lobby");
    campaign.add_flag("--finale", bot.playsFinale, "It also plays its last stage on Normal and Hard");
    Game::addCommonOptions(campaign, options);

    std::string language;
    bool measures = false;
    for (CLI::App* command : {&run, &monkey, &campaign}) {
        command
            ->add_option("--language", language, "The saved language to start with; one that is not shipped gives En")
            ->check(CLI::IsMember(Zelnor::SystemHelper::getEnumStrings<Zelnor::eLanguage>()));
        command->add_flag("--measure", measures, "Prints the frames' work, draw calls and memory at the end")
            ->group("For developers");
        command->add_flag("--draw", options.drawsEveryFrame, "Draws every frame off screen, as a window would")
            ->group("For developers");
    }
    // Returns from main for --help and for bad arguments, before any folder or session is made.
    CLI11_PARSE(commandLine, argc, argv);

    // Never the player's own save.
    const Engine::TempFolder newSave;
    // A folder given on the command line wins. The temporary one is declared before the session,
    // so it is destroyed after it and outlives the game that uses it.
    if (options.dataFolder.empty())
        options.dataFolder = newSave.path();

    Playtest::Session session(options, measures);
    session.setMeasuresContrast(!skipsContrast);
    // IsMember has already refused names outside the enum, so the parse gets a known one.
    if (!language.empty())
        Zelnor::PrefsHelper::setInt(Zelnor::PrefsKey::Language,
                                    Engine::toInt(Engine::parseValue<Zelnor::eLanguage>(language)));
    // Without --after the monkey gets an empty script; the campaign has no file option and does
    // not use the text.
    const std::string script = file.empty() ? "" : Engine::readFile(file == "-" ? "/dev/stdin" : file);
    // Exactly one subcommand is required, so the last branch can only be "run".
    if (monkey.parsed())
        Playtest::Monkey(session, options.seed).run(script, minutes);
    else if (campaign.parsed())
        Playtest::playCampaign(session, bot);
    else
        Playtest::runScript(session, file, script);
    // Reached only when the play ended without throwing. The same flag made the session fill its
    // measurement, so the optional holds a value here.
    if (measures)
        std::cout << session.measurement()->report();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
