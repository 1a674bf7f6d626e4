/*
 * Starts the application with the given packs and without a first scene, runs the content check
 * and prints one breach a line. The exit code is 0 without breaches, 1 with some and 2 when
 * something threw, such as a pack without an assets folder.
 */
#include "content-check/ContentCheck.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/app/CommandLine.h"

#include <iostream>
#include <span>

int main(int argc, char** argv) try {
    Engine::AppOptions options = Game::defaultAppOptions();
    options.firstScene.clear();
    for (const std::string_view pack : std::span(argv + 1, argc - 1)) {
        if (!std::filesystem::is_directory(std::filesystem::path(pack) / "assets"))
            Engine::fail(
                "Usage: content-check [PACK...]\nA pack is a folder whose assets/ hides the game's own files.");
        options.assetPacks.emplace_back(pack);
    }

    const Engine::Application application(options);
    // run collects logged errors as breaches, so printing them here as well would show them twice.
    Engine::Log::setPrinting(false);
    const std::vector<std::string> breaches = ContentCheck::run(BRAMBLEKEEP_SOURCES);
    for (const std::string& breach : breaches)
        std::cout << breach << '\n';
    return breaches.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
