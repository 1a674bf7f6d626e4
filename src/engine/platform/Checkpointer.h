#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/Service.h"
#include "engine/platform/Sqlite.h"
#include "engine/platform/database/WorkerThread.h"

#include <atomic>
#include <optional>

namespace Engine {

// Copies a database's log into its file on a thread of its own, once the log has grown long. Copying syncs the disk,
// which held the commit that did it for 15 ms and more; the commits themselves stay where they were. Destroying it
// finishes the copy under way, which may also be left half done: the log still holds all of it.
class Checkpointer {
public:
    // SQLite's own length for a log that its commits copy back.
    static constexpr int longLog = 1000;

    explicit Checkpointer(std::filesystem::path file) : m_file(std::move(file)) {}

    // After each commit to the file, with the pages that the log held then.
    void logHas(int pages);

private:
    void copyLog();
    void copyOnce();

    std::filesystem::path m_file;
    // Only the worker uses it.
    std::optional<SqlConnection> m_connection;
    // The commits that told of a long log since the last copy ended: none while no copy is under way or asked for.
    std::atomic<int> m_asked = 0;
    MainThread m_mainThread = service<MainThread>();
    // Last, so that it stops before what it uses goes.
    WorkerThread m_worker;
};

} // namespace Engine
