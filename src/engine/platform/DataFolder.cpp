#include "engine/platform/DataFolder.h"

#include "engine/core/Error.h"
#include "engine/platform/SaveNotices.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A lock lasts while any copy of its descriptor is open, and a forked child has copies of all of them: one that opens a
// link may outlive a game that is killed, and would hold the folder.
std::mutex heldMutex;
std::vector<DataFolder*> held;

// 0, or why the lock was not had.
int lock(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

bool cannotLockFolders(int reason) {
    return reason == EBADF || reason == ENOLCK || reason == EOPNOTSUPP || reason == EINVAL;
}

} // namespace

fs::path DataFolder::defaultPath() {
    // By the XDG convention an empty or relative value counts as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return fs::path(dataHome) / "bramblekeep";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return fs::path(home) / ".local/share/bramblekeep";
    fail("There is no home folder to save in: name a folder with --data-dir.");
}

DataFolder::DataFolder(const fs::path& path) : m_path(fs::absolute(path)) {
    // It can fail only for want of memory, which the start-up would not survive anyway.
    [[maybe_unused]] static const int isWatchingForks =
        pthread_atfork([] { heldMutex.lock(); }, [] { heldMutex.unlock(); }, dropLocksInChild);

    std::error_code error;
    fs::create_directories(m_path, error);
    if (error && isDiskFull(error.value()))
        throw NoticeError(diskFullNotice(m_path));
    if (error)
        throw NoticeError(cannotSaveNotice(m_path, error.message()));

    m_lock = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0)
        throw NoticeError(cannotSaveNotice(m_path, std::strerror(errno)));
    int reason = lock(m_lock);
    if (cannotLockFolders(reason)) {
        // Network file systems lock only what is open for writing, which a folder never is: there a file stands in.
        close(m_lock);
        m_lock = open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_lock < 0)
            throw NoticeError(cannotSaveNotice(m_path, std::strerror(errno)));
        reason = lock(m_lock);
    }
    if (reason != 0) {
        close(m_lock);
        if (reason == EWOULDBLOCK)
            throw NoticeError(
                {"notice_already_running",
                 {m_path.string()},
                 fmt::format("Another copy of the game is already running with the data folder {}.", m_path.string())});
        throw NoticeError(cannotSaveNotice(m_path, std::strerror(reason)));
    }
    const std::scoped_lock guard(heldMutex);
    held.push_back(this);
}

DataFolder::~DataFolder() {
    const std::scoped_lock guard(heldMutex);
    std::erase(held, this);
    if (m_lock >= 0)
        close(m_lock);
}

void DataFolder::dropLocksInChild() {
    for (DataFolder* folder : held)
        close(std::exchange(folder->m_lock, -1));
    heldMutex.unlock();
}

} // namespace Engine
