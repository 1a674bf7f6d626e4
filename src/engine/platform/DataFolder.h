#pragma once

#include <filesystem>

namespace Engine {

// The folder for everything the game saves, locked against other copies of the game for as long as this lives.
class DataFolder {
public:
    // $XDG_DATA_HOME/bramblekeep, or ~/.local/share/bramblekeep.
    static std::filesystem::path defaultPath();

    // Creates the folder if need be. Throws one sentence for the player when it cannot be had.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};

} // namespace Engine
