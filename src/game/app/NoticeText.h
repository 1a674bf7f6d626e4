#pragma once

#include "engine/core/Notice.h"

namespace Game {

// A notice of the engine's in the language saved in the data folder, or the desktop's when none is saved or the save
// cannot be read. For the start-up, before the game's tables are loaded and whether or not the save could be opened:
// it reads the string table and the language by itself.
std::string noticeText(const Engine::Notice& notice, const std::filesystem::path& dataFolder);

} // namespace Game
