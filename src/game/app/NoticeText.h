#pragma once

#include "engine/core/Notice.h"

namespace Game {

// A notice of the engine's in the saved language, or the desktop's when none is saved or the save cannot be read.
// For the start-up, before the game's tables are loaded: it reads the string table by itself.
std::string noticeText(const Engine::Notice& notice);

} // namespace Game
