/*
 * Makes SQLite's default VFS fail its writes with ENOSPC until the object is destroyed. The VFS
 * belongs to the whole process, so connections opened elsewhere in it are affected too.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>
#include <sys/types.h>

#include <cerrno>
#include <utility>

namespace Testing {
namespace {

ssize_t refuseWrite(int, const void*, size_t) {
    // SQLite tells ENOSPC from other write errors and reports it as SQLITE_FULL.
    errno = ENOSPC;
    return -1;
}

ssize_t refusePositionedWrite(int, const void*, size_t, off_t) {
    errno = ENOSPC;
    return -1;
}

// SQLite writes through whichever of these its build chose.
const std::pair<const char*, sqlite3_syscall_ptr> refusals[] = {
    {"write", reinterpret_cast<sqlite3_syscall_ptr>(refuseWrite)},
    {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(refusePositionedWrite)},
    {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(refusePositionedWrite)},
};

} // namespace

FullDisk::FullDisk() {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const auto& [call, refusal] : refusals)
        files->xSetSystemCall(files, call, refusal);
}

FullDisk::~FullDisk() {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    // A null pointer makes SQLite put back its own default for the call.
    for (const auto& [call, refusal] : refusals)
        files->xSetSystemCall(files, call, nullptr);
}

} // namespace Testing
