#pragma once

#include "engine/app/Application.h"

namespace CLI {
class App;
}

namespace Game {

// What every run of this game starts from, with or without a window.
Engine::AppOptions defaultAppOptions();

// The options that the game and the tools that run it have in common. Parsing writes into `options`.
void addCommonOptions(CLI::App& commandLine, Engine::AppOptions& options);

} // namespace Game
