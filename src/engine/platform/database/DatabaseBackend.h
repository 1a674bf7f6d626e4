#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

// A server that could not be reached, or that left a request unanswered.
class DatabaseUnreachable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A document that another client stored in a shape that its reader cannot take. It is no fault of the program.
class UnreadableDocument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a RealtimeDatabase keeps its documents, one text for each key. Calls block, and throw when they fail (a
// DatabaseUnreachable when no server answered); the next call tries afresh.
class DatabaseBackend {
public:
    // Empty when nothing is stored.
    using Document = std::optional<std::string>;
    // What a key that holds no text reads as: no JSON, so that nothing but an overwrite replaces it.
    static constexpr std::string_view notAText = "(not a text)";
    // Gives the new document. The server's time is in Unix milliseconds.
    using Change = std::function<Document(const Document& stored, std::int64_t serverTime)>;

    virtual ~DatabaseBackend() = default;

    virtual Document read(const std::string& key) = 0;
    // No other client's write comes between reading and writing; `change` may be called again to achieve that.
    // `localTime` serves a backend that has no clock of its own.
    virtual void update(const std::string& key, const Change& change, std::int64_t localTime) = 0;
};

} // namespace Engine
