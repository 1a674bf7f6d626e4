#pragma once

#include "engine/platform/database/DatabaseAddress.h"
#include "engine/platform/database/DatabaseValue.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

class DatabaseBackend;
class WorkerThread;

struct DatabaseResult {
    // What was read or written; null when nothing is stored.
    DatabaseValue value;
    std::optional<std::string> failure;
    // Of a failure: what another client stored there cannot be read (an UnreadableDocument).
    bool isUnreadable = false;
};

// One client of a tree of values that players share, addressed by slash-separated paths. Requests are served in order
// and each is answered later, on the main thread. A file under a virtual clock answers in the next frame exactly. When
// a server cannot be reached, the requests that waited meanwhile fail with the one that found it out.
class RealtimeDatabase {
public:
    using Answer = std::function<void(const DatabaseResult&)>;
    // May run on another thread and more than once, so it must use no service and no log. By throwing it fails the
    // request.
    using Mutation = std::function<void(DatabaseValue&)>;

    explicit RealtimeDatabase(const DatabaseAddress& address);
    ~RealtimeDatabase();

    // `shape`, when given, changes what was read before it is answered, so that a large value is made small where
    // the time it takes does not hold up a frame.
    void read(const std::string& path, Answer answer, Mutation shape = {});
    // A null value removes what is there. A document that cannot be read, or that holds something other than a map
    // on the way to the path, fails every request but this: overwrite replaces it by one that holds only the value.
    void write(const std::string& path, DatabaseValue value, Answer answer);
    void overwrite(const std::string& path, DatabaseValue value, Answer answer);
    void transact(const std::string& path, Mutation mutation, Answer answer);
    // Whether requests served on its own thread are still to be answered. A server answers by the real clock, however
    // fast a virtual one runs.
    bool isAwaitingThread() const { return *m_awaited > 0; }

private:
    struct Unreachable {
        std::chrono::steady_clock::time_point found;
        std::string failure;
    };

    void update(const std::string& path, Mutation mutation, Answer answer, bool isOverUnreadable);
    void serve(std::function<DatabaseValue()> request, Answer answer);

    std::unique_ptr<DatabaseBackend> m_backend;
    // Only the requests use it, one at a time.
    std::optional<Unreachable> m_unreachable;
    // Shared with the answers, which may outlive the database on the main thread's queue.
    std::shared_ptr<int> m_awaited = std::make_shared<int>();
    std::unique_ptr<WorkerThread> m_worker;
};

} // namespace Engine
