#pragma once

#include "engine/core/TempFolder.h"
#include "engine/platform/database/DatabaseAddress.h"

#include <sys/types.h>

#include <string>

namespace Testing {

// A redis-server on a free port of the loopback, whose only user is the one that docs/ranking.md describes.
class RedisServer {
public:
    RedisServer();
    RedisServer(const RedisServer&) = delete;
    ~RedisServer() { kill(); }

    Engine::DatabaseAddress address() const;
    // Again on the same port, empty.
    void start();
    void kill();
    // A command of redis-cli, as a user that may do anything (HSET, RPUSH), which the players' user may not.
    void run(const std::string& command) const;
    // It goes on accepting connections and answers none.
    void freeze();

private:
    bool tryStart();

    Engine::TempFolder m_folder;
    int m_port = 0;
    pid_t m_process = 0;
};

} // namespace Testing
