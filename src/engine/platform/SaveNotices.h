#pragma once

#include "engine/core/Notice.h"

#include <filesystem>

namespace Engine {

// The room that the saved game takes beside its file while the game runs: the log grows to about a thousand pages
// before it is folded back into the file, and its index takes 32 KiB.
constexpr std::uintmax_t roomToSave = 1000 * (4096 + 24) + 32 * 1024;

// The disk that holds the folder has no room left: says how much the game needs.
Notice diskFullNotice(const std::filesystem::path& folder);
// The folder cannot be written, for `reason`, which only the English tells.
Notice cannotSaveNotice(const std::filesystem::path& folder, const std::string& reason);
// A folder stands where the file of the saved game should be.
Notice saveIsFolderNotice(const std::filesystem::path& file);
// Another copy of the game has the folder, or the file of its saved game.
Notice alreadyRunningNotice(const std::filesystem::path& folder);
// The saved game could not be read and a new one was started: the old one is kept as `kept`.
Notice saveResetNotice(const std::filesystem::path& kept);
// Whether a failed call's errno says that the disk is full.
bool isDiskFull(int error);

} // namespace Engine
