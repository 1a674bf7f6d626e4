#include "engine/platform/DataFolder.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace Engine {

namespace fs = std::filesystem;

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
    if (error)
        fail("The data folder {} cannot be created: {}.", m_path.string(), error.message());

    // The lock ends with the process, so the file that a crash leaves behind does no harm.
    m_lock = open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0)
        fail("The game cannot save in {}: {}.", m_path.string(), std::strerror(errno));
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(m_lock);
        if (reason == EWOULDBLOCK)
            fail("Another copy of the game is already running with the data folder {}.", m_path.string());
        fail("The data folder {} cannot be locked: {}.", m_path.string(), std::strerror(reason));
    }
}

DataFolder::~DataFolder() {
    close(m_lock);
}

} // namespace Engine
