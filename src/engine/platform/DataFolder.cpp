#include "engine/platform/DataFolder.h"

#include "engine/core/Error.h"
#include "engine/platform/SaveNotices.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Engine {
namespace {

namespace fs = std::filesystem;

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
    std::error_code error;
    fs::create_directories(m_path, error);
    if (error && isDiskFull(error.value()))
        throw NoticeError(diskFullNotice(m_path));
    if (error)
        throw NoticeError(cannotSaveNotice(m_path, error.message()));

    lock(open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Network file systems lock only what is open for writing, which a folder never is: there a file stands in.
    if (cannotLockFolders(m_lock->failure()))
        lock(open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (m_lock->failure() == EWOULDBLOCK)
        throw NoticeError(alreadyRunningNotice(m_path));
    if (m_lock->failure() != 0)
        throw NoticeError(cannotSaveNotice(m_path, std::strerror(m_lock->failure())));
}

void DataFolder::lock(int descriptor) {
    if (descriptor < 0)
        throw NoticeError(cannotSaveNotice(m_path, std::strerror(errno)));
    m_lock.emplace(descriptor);
}

} // namespace Engine
