#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Both throw a std::system_error that names the file.
std::string readFile(const std::filesystem::path& file);
// Replaces the file in one step, so that a crash or a full disk leaves the old content whole.
void writeFile(const std::filesystem::path& file, std::string_view content);

} // namespace Engine
