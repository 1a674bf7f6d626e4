#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;
using Paths = std::vector<Path>;

// The files under a folder, at any depth and sorted; all of them when no extension is given.
Paths filesUnder(const Path& folder, std::string_view extension = {});

// The drawings directly in the Art folder, whose definitions every other drawing can use.
Paths sharedDrawings(const Path& artFolder);

} // namespace Bake
