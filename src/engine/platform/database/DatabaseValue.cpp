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

// Finds the JSON of each number and each text (keys too) in turn, in the order the parser meets them, since the
// parser gives no such text of its own.
class ScalarTexts {
public:
    explicit ScalarTexts(std::string_view json) : m_json(json) {}

    // Empty after the last.
    std::string_view next() {
        while (m_at < m_json.size() && m_json[m_at] != '"' && m_json[m_at] != '-' &&
               (m_json[m_at] < '0' || m_json[m_at] > '9'))
            ++m_at;
        if (m_at == m_json.size())
            return {};
        std::size_t end = m_at + 1;
        if (m_json[m_at] == '"') {
            while (end < m_json.size() && m_json[end] != '"')
                end += m_json[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, m_json.size());
        } else {
            end = std::min(m_json.find_first_not_of("0123456789+-.eE", m_at), m_json.size());
        }
        const std::size_t start = std::exchange(m_at, end);
        return m_json.substr(start, end - start);
    }

private:
    std::string_view m_json;
    std::size_t m_at = 0;
};

// No one means a number beyond the range of a double, which the parser refuses; a 0 takes its place, and it is kept
// only to be written back.
std::string withoutHugeNumbers(std::string_view json) {
    std::string kept;
    const char* copied = json.data();
    ScalarTexts texts(json);
    for (std::string_view text = texts.next(); !text.empty(); text = texts.next()) {
        double number = 0;
        if (text.front() == '"' ||
            std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc::result_out_of_range)
            continue;
        kept.append(copied, text.data()).append("0");
        copied = text.data() + text.size();
    }
    return kept.append(copied, json.data() + json.size());
}

} // namespace

// Builds the value as the parser reads, without recursion. What lies deeper than deepestNesting is left out, and the
// containers around it are kept.
class DatabaseValue::Builder {
public:
    explicit Builder(std::string_view json) : m_texts(json) {}

    DatabaseValue take() { return std::move(m_root); }

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t number) { return addWhole(number); }
    bool number_unsigned(std::uint64_t number) {
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return addAsRead(DatabaseValue(static_cast<double>(number)), m_texts.next());
        return addWhole(static_cast<std::int64_t>(number));
    }
    bool number_float(double number, const std::string&) { return addAsRead(DatabaseValue(number), m_texts.next()); }
    bool string(std::string& text) {
        // Only escapes make the JSON of a text differ from the one it is written in.
        const std::string_view json = m_texts.next();
        return addAsRead(std::move(text), json.find('\\') == std::string_view::npos ? "" : json);
    }
    bool binary(Json::binary_t&) { return add({}); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool key(std::string& name) {
        m_texts.next();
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
    bool addWhole(std::int64_t number) {
        const std::string_view json = m_texts.next();
        return addAsRead(number, json == std::to_string(number) ? "" : json);
    }
    bool addAsRead(DatabaseValue value, std::string_view json) {
        value.m_json = json;
        return add(std::move(value));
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

    ScalarTexts m_texts;
    std::vector<Open> m_open;
    // How many of the containers being read lie too deep.
    int m_skipped = 0;
    DatabaseValue m_root;
    std::string m_error;
    bool m_isOverflow = false;
};

namespace {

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
    if (!value.readJson().empty()) {
        json += value.readJson();
    } else if (const auto* flag = value.as<bool>()) {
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
    Builder builder(text);
    if (!Json::sax_parse(text, &builder) && builder.isOverflow()) {
        // The texts still come from the JSON as it was stored.
        const std::string readable = withoutHugeNumbers(text);
        builder = Builder(text);
        Json::sax_parse(readable, &builder);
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
    if (const auto* flag = as<bool>())
        return *flag;
    return wholeNumber().value_or(0);
}

std::optional<std::int64_t> DatabaseValue::wholeNumber() const {
    if (const auto* number = as<std::int64_t>())
        return *number;
    if (const auto* fraction = as<double>()) {
        // What is not whole is not a count of anything; what is beyond the range saturates.
        constexpr double limit = 0x1p63;
        if (std::trunc(*fraction) != *fraction)
            return std::nullopt;
        return *fraction >= limit   ? std::numeric_limits<std::int64_t>::max()
               : *fraction < -limit ? std::numeric_limits<std::int64_t>::min()
                                    : static_cast<std::int64_t>(*fraction);
    }
    if (const auto* text = as<std::string>())
        return toNumber<std::int64_t>(trimmed(*text));
    return std::nullopt;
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
    if (!as<Map>())
        m_json.clear();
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
