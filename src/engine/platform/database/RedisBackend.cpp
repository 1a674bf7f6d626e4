/*
 * Keeps each document as one Redis value and changes it by optimistic locking. Both reading and
 * updating first make sure of a connection, then send one command at a time and wait for its
 * reply. An update watches the key, reads it, applies the change and commits with EXEC, which the
 * server refuses if the key was touched meanwhile; the whole round is then repeated after a short
 * pause. The methods share one connection, and dropping it is how most failures are cleaned up,
 * since the next request then connects anew.
 */
#include "engine/platform/database/RedisBackend.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <hiredis/hiredis.h>
#include <poll.h>

#include <random>
#include <thread>

namespace Engine {
namespace {

// Holds for connecting and again for each command, so a request of several commands can take
// longer in all.
constexpr timeval timeOut{.tv_sec = 2};
// Looked at only after a lost round, so an update may run past it by the length of that round.
constexpr std::chrono::seconds longestContention{10};
constexpr int longestBackOffMilliseconds = 50;

// Goes by the length and not by a closing zero, because a Redis value may hold zero bytes.
std::string textOf(const redisReply& reply) {
    return {reply.str, reply.str + reply.len};
}

} // namespace

RedisBackend::RedisBackend(DatabaseAddress address) : m_address(std::move(address)), m_context(nullptr, redisFree) {}

DatabaseBackend::Document RedisBackend::read(const std::string& key) {
    connect();
    return get(std::string(keyPrefix) + key);
}

// The local time goes unused: the change gets the server's clock, which is the same for all
// clients. The change runs once per round, each time on a freshly read document.
void RedisBackend::update(const std::string& key, const Change& change, std::int64_t) {
    connect();
    const auto deadline = std::chrono::steady_clock::now() + longestContention;
    try {
        for (int attempt = 1; !tryUpdate(std::string(keyPrefix) + key, change); ++attempt) {
            if (std::chrono::steady_clock::now() > deadline)
                fail("other clients keep changing \"{}\"", key);
            // At random, so that the clients that collided do not collide again.
            const int limit = std::min(2 * attempt, longestBackOffMilliseconds);
            // The limit is at least 2, so the remainder is always defined. After the first lost
            // round the pause is 0 or 1 ms, after the tenth up to 19 ms, and from the 25th on up
            // to 49 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::random_device()() % limit));
        }
    } catch (...) {
        // The connection may still be watching the key.
        m_context.reset();
        throw;
    }
}

// WATCH must come before GET: a write that falls between the two then makes EXEC refuse, where in
// the other order it would be overwritten unseen.
bool RedisBackend::tryUpdate(const std::string& serverKey, const Change& change) {
    command({"WATCH", serverKey});
    const Document stored = get(serverKey);
    // The time is asked before MULTI, because after it the server only queues commands and replies
    // with no result.
    const Document changed = change(stored, serverTime());
    command({"MULTI"});
    // An unchanged document queues nothing, but EXEC still follows: it ends the watch and tells
    // whether what was read was still current.
    if (changed != stored)
        changed ? command({"SET", serverKey, *changed}) : command({"DEL", serverKey});
    const Reply results = command({"EXEC"});
    // A queued command can fail while EXEC itself succeeds; the error then stands in place of that
    // command's result. A refused EXEC has no elements, so it passes this check.
    if (results->elements > 0 && results->element[0]->type == REDIS_REPLY_ERROR)
        fail("{}: {}", m_address.toString(), textOf(*results->element[0]));
    // EXEC answers nil instead of an array when the watched key was changed.
    return results->type == REDIS_REPLY_ARRAY;
}

// Uses send() and not command(), so that a value of the wrong type can be told from other errors
// before the connection is dropped. A missing key gives an empty Document, which differs from a
// stored text of no length.
DatabaseBackend::Document RedisBackend::get(const std::string& serverKey) {
    const Reply reply = send({"GET", serverKey});
    // A hash or a list that someone put at the key: a document that cannot be read, which only overwriting replaces.
    if (reply->type == REDIS_REPLY_ERROR && textOf(*reply).starts_with("WRONGTYPE"))
        return std::string(notAText);
    checkError(*reply);
    return reply->type == REDIS_REPLY_NIL ? Document() : textOf(*reply);
}

// Milliseconds since the Unix epoch. TIME replies with two texts, seconds and microseconds:
// "1700000000" and "250999" give 1700000000250. The parts are widened to 64 bits before they are
// multiplied.
std::int64_t RedisBackend::serverTime() {
    const Reply reply = command({"TIME"});
    const auto part = [&](std::size_t index) -> std::int64_t {
        const auto number =
            reply->elements == 2 ? toNumber<std::uint32_t>(textOf(*reply->element[index])) : std::nullopt;
        if (!number)
            fail("{}: the server's time is unreadable", m_address.toString());
        return *number;
    };
    return part(0) * 1000 + part(1) / 1000;
}

bool RedisBackend::isConnected() const {
    if (!m_context)
        return false;
    // Between two commands the only thing a server has to say is that it has hung up.
    pollfd socket{.fd = m_context->fd, .events = POLLIN};
    // Does not wait. Anything to read, a hang-up or an error of poll() itself makes the result
    // other than 0, and connect() then opens a new connection.
    return poll(&socket, 1, 0) == 0;
}

void RedisBackend::connect() {
    if (isConnected())
        return;
    m_context.reset(redisConnectWithTimeout(m_address.host.c_str(), m_address.port, timeOut));
    if (!m_context || m_context->err || redisSetTimeout(m_context.get(), timeOut) != REDIS_OK) {
        // Moved out so that m_context is null for the next request, while the error text lives
        // until the message is built.
        const auto broken = std::move(m_context);
        if (!broken)
            fail("{}: out of memory", m_address.toString());
        throw DatabaseUnreachable(fmt::format("{}: {}", m_address.toString(), broken->errstr));
    }
    redisEnableKeepAlive(m_context.get());
    if (m_address.user.empty() && m_address.password.empty())
        return;
    try {
        // A password without a user signs in as "default", the user that Redis itself starts with.
        // If the server refuses, checkError() has already dropped the connection, so no later
        // request runs on one that is not signed in.
        command({"AUTH", m_address.user.empty() ? "default" : m_address.user, m_address.password});
    } catch (const DatabaseUnreachable&) {
        throw;
    } catch (const std::exception&) {
        // Not in the server's words, which can quote the password.
        fail("{}: signing in failed", m_address.toString());
    }
}

RedisBackend::Reply RedisBackend::command(const std::vector<std::string_view>& words) {
    Reply reply = send(words);
    checkError(*reply);
    return reply;
}

void RedisBackend::checkError(const redisReply& reply) {
    if (reply.type == REDIS_REPLY_ERROR) {
        // Also ends a watch or an open MULTI that the failed command left on the server.
        m_context.reset();
        fail("{}: {}", m_address.toString(), textOf(reply));
    }
}

RedisBackend::Reply RedisBackend::send(const std::vector<std::string_view>& words) {
    std::vector<const char*> starts;
    std::vector<std::size_t> sizes;
    for (const std::string_view word : words) {
        starts.push_back(word.data());
        sizes.push_back(word.size());
    }
    void* answer = redisCommandArgv(m_context.get(), static_cast<int>(words.size()), starts.data(), sizes.data());
    Reply reply(static_cast<redisReply*>(answer), freeReplyObject);
    // hiredis gives no reply when the connection breaks or the time runs out, and such a context
    // cannot be used again.
    if (!reply) {
        const auto broken = std::move(m_context);
        throw DatabaseUnreachable(fmt::format("{}: {}", m_address.toString(), broken->errstr));
    }
    return reply;
}

} // namespace Engine
