#pragma once

#include "engine/core/NoCopy.h"
#include "engine/platform/HeldLock.h"

#include <filesystem>
#include <optional>

namespace Engine {

// The folder for everything the game saves, locked against other copies of the game for as long as this lives.
class DataFolder : NoCopy {
public:
    // $XDG_DATA_HOME/bramblekeep, or ~/.local/share/bramblekeep.
    static std::filesystem::path defaultPath();

    // Creates the folder if need be. Throws a NoticeError when it cannot be had.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return m_path; }

private:
    // Takes the lock on what the descriptor has open. Throws when it is not open.
    void lock(int descriptor);

    std::filesystem::path m_path;
    // Of the folder itself, so that no file that can be deleted beneath a running game holds the lock; of a file in
    // it only where the file system cannot lock a folder.
    std::optional<HeldLock> m_lock;
};

} // namespace Engine
