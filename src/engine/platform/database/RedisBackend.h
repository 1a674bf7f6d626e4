#pragma once

#include "engine/platform/database/DatabaseAddress.h"
#include "engine/platform/database/DatabaseBackend.h"

#include <memory>
#include <vector>

struct redisContext;
struct redisReply;

namespace Engine {

// Documents on a Redis server, all under one prefix. It connects when it is first used and again after any failure.
class RedisBackend : public DatabaseBackend {
public:
    static constexpr std::string_view keyPrefix = "bramblekeep:";

    explicit RedisBackend(DatabaseAddress address);

    Document read(const std::string& key) override;
    void update(const std::string& key, const Change& change, std::int64_t localTime) override;

private:
    using Reply = std::unique_ptr<redisReply, void (*)(void*)>;

    void connect();
    bool isConnected() const;
    // False when another client wrote first.
    bool tryUpdate(const std::string& serverKey, const Change& change);
    Document get(const std::string& serverKey);
    std::int64_t serverTime();
    // Fails on an error of the server too.
    Reply command(const std::vector<std::string_view>& words);
    // Fails only when the server cannot be reached.
    Reply send(const std::vector<std::string_view>& words);
    void checkError(const redisReply& reply);

    DatabaseAddress m_address;
    std::unique_ptr<redisContext, void (*)(redisContext*)> m_context;
};

} // namespace Engine
