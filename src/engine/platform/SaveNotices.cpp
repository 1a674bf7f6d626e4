/*
 * Builds what the player is told when saving goes wrong. Each notice carries an identifier, the
 * values for its text, and the English sentence with those values filled in. Nothing is thrown or
 * shown here: callers wrap a notice in a NoticeError, or return it when the game can go on.
 */
#include "engine/platform/SaveNotices.h"

#include <fmt/format.h>

#include <cerrno>

namespace Engine {

// roomToSave is 4,152,768 bytes; adding 999,999 before the division makes that 5 MB, where plain
// division would ask for only 4.
Notice diskFullNotice(const std::filesystem::path& folder) {
    // In whole megabytes, rounded up, as a desktop shows free space.
    const std::string megabytes = std::to_string((roomToSave + 999'999) / 1'000'000);
    return {"notice_disk_full",
            {folder.string(), megabytes},
            fmt::format("The disk that holds {} is full. Free at least {} MB on it, then start the game again.",
                        folder.string(), megabytes)};
}

Notice cannotSaveNotice(const std::filesystem::path& folder, const std::string& reason) {
    return {"notice_cannot_save",
            {folder.string()},
            fmt::format("The game cannot save in {}: {}.", folder.string(), reason)};
}

Notice saveIsFolderNotice(const std::filesystem::path& file) {
    return {"notice_save_is_folder",
            {file.string()},
            fmt::format("The saved game should be the file {}, but a folder has that name. Rename or move the folder, "
                        "then start the game again.",
                        file.string())};
}

Notice alreadyRunningNotice(const std::filesystem::path& folder) {
    return {"notice_already_running",
            {folder.string()},
            fmt::format("Another copy of the game is already running with the data folder {}.", folder.string())};
}

Notice saveResetNotice(const std::filesystem::path& kept) {
    return {"notice_save_reset",
            {kept.string()},
            fmt::format("Your saved game could not be read, so a new one was started. The old file is kept as {}.",
                        kept.string())};
}

// Takes an errno, not an SQLite result code. A used-up quota counts as a full disk, since either
// way there is no room.
bool isDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

} // namespace Engine
