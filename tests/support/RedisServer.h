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

// A port of the loopback that is bound and never listened on: every connection to it is refused, and no server of
// another test can take it while it lives, as one could take the port of a server that was killed.
class RefusingPort {
public:
    RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    ~RefusingPort();

    // With the user and password of a RedisServer.
    Engine::DatabaseAddress address() const;

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace Testing
