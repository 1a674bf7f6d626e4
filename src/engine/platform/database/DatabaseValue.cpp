#include "engine/platform/database/DatabaseValue.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Anyone who shares the database can store a text; one nested without end must not overflow the stack.
constexpr int deepestNesting = 32;

DatabaseValue toValue(const Json& json) {
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        DatabaseValue::List list;
        for (const Json& item : json)
            list.push_back(toValue(item));
        return list;
    }
    if (!json.is_object())
        fail("the stored number {} is not whole", json.dump());
    DatabaseValue::Map map;
    for (const auto& [key, member] : json.items())
        map.emplace_back(key, toValue(member));
    return map;
}

Json toDocument(const DatabaseValue& value) {
    Json json;
    if (const auto* flag = value.as<bool>()) {
        json = *flag;
    } else if (const auto* number = value.as<std::int64_t>()) {
        json = *number;
    } else if (const auto* text = value.as<std::string>()) {
        json = *text;
    } else if (const auto* list = value.as<DatabaseValue::List>()) {
        for (const DatabaseValue& item : *list)
            json.push_back(toDocument(item));
    } else if (const auto* map = value.as<DatabaseValue::Map>()) {
        for (const auto& [key, member] : *map)
            json[key] = toDocument(member);
    }
    return json;
}

} // namespace

DatabaseValue DatabaseValue::fromJson(std::string_view text) {
    return toValue(Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting)
            fail("the stored value is nested too deeply");
        return true;
    }));
}

std::string DatabaseValue::toJson() const {
    return toDocument(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::int64_t DatabaseValue::toInteger() const {
    if (const auto* number = as<std::int64_t>())
        return *number;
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
