#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Where a realtime database is: a SQLite file, or a Redis server.
struct DatabaseAddress {
    // "redis://[user@]host[:port]", or the path of a file. What it throws never repeats the text, which may hold a
    // password.
    static DatabaseAddress parse(std::string_view text);

    bool isServer() const { return !host.empty(); }
    // Without the password, so fit for a log.
    std::string toString() const;

    std::filesystem::path file;
    std::string host;
    int port = 6379;
    std::string user;
    std::string password;
};

} // namespace Engine
