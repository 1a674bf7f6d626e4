#include "engine/platform/database/DatabaseValue.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Anyone who shares the database can store a text, so a value nested without end must not overflow the stack.
constexpr std::size_t deepestNesting = 32;
// The parser's error for a number out of the range of a double.
constexpr int numberOverflow = 406;

// Builds the value as the parser reads, without recursion. What lies deeper than deepestNesting is left out, and the
// containers around it are kept.
class Builder {
public:
    DatabaseValue take() { return std::move(m_root); }

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t number) { return add(number); }
    bool number_unsigned(std::uint64_t number) {
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return add(DatabaseValue(static_cast<double>(number)));
        return add(static_cast<std::int64_t>(number));
    }
    bool number_float(double number, const std::string&) { return add(DatabaseValue(number)); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Json::binary_t&) { return add({}); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool key(std::string& name) {
        if (m_skipped == 0)
            m_open.back().key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        m_error = error.what();
        m_isOverflow = error.id == numberOverflow;
        return false;
    }

    const std::string& error() const { return m_error; }
    bool isOverflow() const { return m_isOverflow; }

private:
    struct Open {
        bool isMap;
        DatabaseValue::List list;
        DatabaseValue::Map map;
        std::string key;
    };

    bool open(bool isMap) {
        if (m_skipped > 0 || m_open.size() == deepestNesting)
            ++m_skipped;
        else
            m_open.push_back({.isMap = isMap});
        return true;
    }
    bool close() {
        if (m_skipped > 0) {
            --m_skipped;
            return true;
        }
        Open closed = std::move(m_open.back());
        m_open.pop_back();
        return closed.isMap ? add(std::move(closed.map)) : add(std::move(closed.list));
    }
    bool add(DatabaseValue value) {
        if (m_skipped > 0)
            return true;
        if (m_open.empty())
            m_root = std::move(value);
        else if (Open& parent = m_open.back(); parent.isMap)
            parent.map.emplace_back(std::move(parent.key), std::move(value));
        else
            parent.list.push_back(std::move(value));
        return true;
    }

    std::vector<Open> m_open;
    // How many of the containers being read lie too deep.
    int m_skipped = 0;
    DatabaseValue m_root;
    std::string m_error;
    bool m_isOverflow = false;
};

// The parser refuses a number beyond the range of a double. No one means such a number, so it becomes a null, as
// does one too small for a double.
std::string withoutHugeNumbers(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    bool isInText = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (!isInText && (c == '-' || (c >= '0' && c <= '9'))) {
            const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
            const std::string_view number = text.substr(at, end - at);
            double value = 0;
            const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
            kept += read.ec == std::errc::result_out_of_range ? "null" : number;
            at = end;
            continue;
        }
        if (c == '"')
            isInText = !isInText;
        kept += c;
        if (isInText && c == '\\' && at + 1 < text.size())
            kept += text[++at];
        ++at;
    }
    return kept;
}

void writeText(std::string& json, std::string_view text) {
    json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// In place of the comma after the last item.
void closeWith(std::string& json, char end) {
    if (json.back() == ',')
        json.back() = end;
    else
        json += end;
}

// By hand, because a JSON object of the library looks its keys up one by one, which grows with the square of a map
// that another player has made long.
void write(std::string& json, const DatabaseValue& value) {
    if (const auto* flag = value.as<bool>()) {
        json += *flag ? "true" : "false";
    } else if (const auto* number = value.as<std::int64_t>()) {
        json += std::to_string(*number);
    } else if (const auto* fraction = value.as<double>()) {
        json += Json(*fraction).dump();
    } else if (const auto* text = value.as<std::string>()) {
        writeText(json, *text);
    } else if (const auto* list = value.as<DatabaseValue::List>()) {
        json += '[';
        for (const DatabaseValue& item : *list) {
            write(json, item);
            json += ',';
        }
        closeWith(json, ']');
    } else if (const auto* map = value.as<DatabaseValue::Map>()) {
        json += '{';
        for (const auto& [key, member] : *map) {
            writeText(json, key);
            json += ':';
            write(json, member);
            json += ',';
        }
        closeWith(json, '}');
    } else {
        json += "null";
    }
}

} // namespace

DatabaseValue DatabaseValue::fromJson(std::string_view text) {
    Builder builder;
    if (!Json::sax_parse(text, &builder) && builder.isOverflow()) {
        builder = Builder();
        Json::sax_parse(withoutHugeNumbers(text), &builder);
    }
    if (!builder.error().empty())
        fail("{}", builder.error());
    return builder.take();
}

std::string DatabaseValue::toJson() const {
    std::string json;
    write(json, *this);
    return json;
}

std::int64_t DatabaseValue::toInteger() const {
    if (const auto* number = as<std::int64_t>())
        return *number;
    if (const auto* fraction = as<double>()) {
        // What is not whole is not a count of anything; what is beyond the range saturates.
        constexpr double limit = 0x1p63;
        if (std::trunc(*fraction) != *fraction)
            return 0;
        return *fraction >= limit   ? std::numeric_limits<std::int64_t>::max()
               : *fraction < -limit ? std::numeric_limits<std::int64_t>::min()
                                    : static_cast<std::int64_t>(*fraction);
    }
    if (const auto* text = as<std::string>())
        return toNumber<std::int64_t>(trimmed(*text)).value_or(0);
    return as<bool>() && *as<bool>();
}

std::string DatabaseValue::toText() const {
    if (const auto* text = as<std::string>())
        return *text;
    return isNull() ? "" : toJson();
}

const DatabaseValue& DatabaseValue::child(std::string_view key) const {
    static const DatabaseValue nothing;
    if (const auto* map = as<Map>()) {
        const auto found = std::ranges::find(*map, key, &Map::value_type::first);
        return found == map->end() ? nothing : found->second;
    }
    const auto* list = as<List>();
    const auto index = toNumber<std::size_t>(key);
    return list && index && *index < list->size() ? (*list)[*index] : nothing;
}

DatabaseValue::List DatabaseValue::children() const {
    if (const auto* list = as<List>())
        return *list;
    List values;
    if (const auto* map = as<Map>())
        for (const auto& member : *map)
            values.push_back(member.second);
    return values;
}

void DatabaseValue::put(std::span<const std::string> path, DatabaseValue value) {
    if (path.empty()) {
        *this = std::move(value);
        return;
    }
    const std::string& key = path.front();
    if (auto* list = std::get_if<List>(&m_content)) {
        const auto index = toNumber<std::size_t>(key);
        if (!index || *index > list->size())
            fail("a list of {} has no place \"{}\"", list->size(), key);
        list->resize(std::max(list->size(), *index + 1));
        return (*list)[*index].put(path.subspan(1), std::move(value));
    }
    if (!as<Map>() && value.isNull())
        return;
    Map& map = as<Map>() ? std::get<Map>(m_content) : m_content.emplace<Map>();
    const auto found = std::ranges::find(map, key, &Map::value_type::first);
    auto& member = found == map.end() ? map.emplace_back(key, DatabaseValue()) : *found;
    member.second.put(path.subspan(1), std::move(value));
}

DatabaseValue DatabaseValue::stored(std::int64_t serverTime) const {
    if (const auto* list = as<List>()) {
        List kept;
        for (const DatabaseValue& item : *list)
            if (DatabaseValue value = item.stored(serverTime); !value.isNull())
                kept.push_back(std::move(value));
        return kept.empty() ? DatabaseValue() : std::move(kept);
    }
    if (const auto* map = as<Map>()) {
        Map kept;
        for (const auto& [key, member] : *map)
            if (DatabaseValue value = member.stored(serverTime); !value.isNull())
                kept.emplace_back(key, std::move(value));
        return kept.empty() ? DatabaseValue() : std::move(kept);
    }
    return as<ServerTime>() ? serverTime : *this;
}

bool DatabaseValue::operator==(const DatabaseValue& other) const {
    return m_content == other.m_content;
}

} // namespace Engine
