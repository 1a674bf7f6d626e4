#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Who may read a file that writeFile makes.
enum class FileReaders { Everyone, Owner };

// Both throw a std::system_error that names the file.
std::string readFile(const std::filesystem::path& file);
// Replaces the file in one step, so that a crash, a power cut or a full disk leaves the old content or the new one
// whole.
void writeFile(const std::filesystem::path& file, std::string_view content,
               FileReaders readers = FileReaders::Everyone);

} // namespace Engine
