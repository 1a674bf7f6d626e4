/*
 * Starts the program in a window, with a random seed and the options from the command line, and
 * runs it until the window loop returns. A standard exception ends it with its text on the error
 * stream and exit code 1.
 */
#include "engine/app/WindowLoop.h"
#include "game/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

int main(int argc, char** argv) try {
    Engine::AppOptions options = Game::defaultAppOptions();
    options.hasWindow = true;
    options.seed = std::random_device()();

    CLI::App commandLine("Bramblekeep: hold the hedge-walled keep against the Blight.", "bramblekeep");
    commandLine.set_version_flag("--version", options.version);
    Game::addCommonOptions(commandLine, options);
    // For --help, --version or a bad argument this macro returns from main, before an Application
    // is made.
    CLI11_PARSE(commandLine, argc, argv);
    if (options.dataFolder.empty())
        options.dataFolder = Engine::DataFolder::defaultPath();

    Engine::Application app(options);
    Engine::runWindowLoop(app);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
