#pragma once

#include "engine/core/NoCopy.h"

#include <filesystem>

namespace Engine {

// An empty folder that is removed again, with whatever was put in it.
class TempFolder : NoCopy {
public:
    TempFolder();
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }
    // Writes a file under the folder, making sub-folders as needed.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path m_path;
};

} // namespace Engine
