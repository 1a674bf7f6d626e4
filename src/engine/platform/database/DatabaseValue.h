#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// A value of the realtime database: nothing, a flag, a number, a text, or a list or map of values. A number that is
// not a whole 64-bit one is kept as a double. A number or a text that was read keeps its JSON as well, and is written
// back in it, so that what another client stored stays as it was.
class DatabaseValue {
public:
    using List = std::vector<DatabaseValue>;
    // In the order the keys were added.
    using Map = std::vector<std::pair<std::string, DatabaseValue>>;
    // Written in place of the server's time, in Unix milliseconds.
    struct ServerTime {
        bool operator==(const ServerTime&) const = default;
    };

    DatabaseValue() = default;
    DatabaseValue(bool flag) : m_content(flag) {}
    DatabaseValue(int number) : m_content(std::int64_t{number}) {}
    DatabaseValue(std::int64_t number) : m_content(number) {}
    explicit DatabaseValue(double number) : m_content(number) {}
    DatabaseValue(const char* text) : m_content(std::string(text)) {}
    DatabaseValue(std::string text) : m_content(std::move(text)) {}
    DatabaseValue(List list) : m_content(std::move(list)) {}
    DatabaseValue(Map map) : m_content(std::move(map)) {}
    DatabaseValue(ServerTime placeholder) : m_content(placeholder) {}

    // Throws when the text is not JSON. Other players write it, so nesting that goes too deep is cut off, and the rest
    // is kept; a number beyond the range of a double holds 0.
    static DatabaseValue fromJson(std::string_view text);
    std::string toJson() const;

    bool isNull() const { return m_content.index() == 0; }
    // The content when it is a T (bool, std::int64_t, double, std::string, List or Map), or null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&m_content);
    }
    // These convert what is of another kind. Other players write the values, so what spells no whole number is 0.
    std::int64_t toInteger() const;
    // A whole number, or a text that spells one, as toInteger reads it; nothing for any other value.
    std::optional<std::int64_t> wholeNumber() const;
    std::string toText() const;
    // The JSON of a number or a text as it was read; empty for a value made here.
    const std::string& readJson() const { return m_json; }

    // A map's value by its key, a list's by its index; a null value when there is none.
    const DatabaseValue& child(std::string_view key) const;
    bool hasChild(std::string_view key) const { return !child(key).isNull(); }
    List children() const;
    // Replaces what lies at that path below this value, making maps on the way.
    void put(std::span<const std::string> path, DatabaseValue value);
    // As it is stored: with the time in place of its placeholders, and without null children or empty containers.
    DatabaseValue stored(std::int64_t serverTime) const;

    // By what they hold, whatever text they were read from.
    bool operator==(const DatabaseValue&) const;

private:
    class Builder;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, ServerTime> m_content;
    std::string m_json;
};

} // namespace Engine
