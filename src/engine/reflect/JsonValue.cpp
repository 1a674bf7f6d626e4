/*
 * Wraps nlohmann's ordered JSON in an untyped shared pointer and checks a value's kind, and a
 * whole number's range, before handing it out. parse() makes the tree, while items() and members()
 * give out places inside it that share its ownership, so a place stays valid after the root
 * JsonValue is gone.
 */
#include "engine/reflect/JsonValue.h"

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// The parser copies nested values recursively, so a hostile text could overflow the stack.
constexpr int deepestNesting = 128;

// The cast holds because parse(), items() and members() put nothing but a Json behind the pointer.
const Json& jsonOf(const std::shared_ptr<const void>& value) {
    return *static_cast<const Json*>(value.get());
}

const Json& expect(const std::shared_ptr<const void>& value, bool (Json::*isKind)() const, std::string_view kind) {
    const Json& json = jsonOf(value);
    if (!(json.*isKind)())
        fail("expected {}, found {}", kind, json.type_name());
    return json;
}

template <class Integer>
Integer wholeNumber(const std::shared_ptr<const void>& value) {
    // Unsigned numbers pass this test too, but 3.0 is stored as a floating-point number and is
    // refused.
    const Json& json = expect(value, &Json::is_number_integer, "a whole number");
    // The range is checked in the type that the parser stored. 9223372036854775808 is held
    // unsigned, and fetching it as a signed 64-bit number first would turn it negative and hide
    // the overflow.
    const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                                : std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits)
        fail("{} is out of range", json.dump());
    return json.get<Integer>();
}

} // namespace

JsonValue JsonValue::parse(std::string_view text) {
    // The callback runs during parsing, so its exception stops a deep text before the whole tree
    // is built. Returning true keeps every value.
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting)
            fail("JSON is nested too deeply");
        return true;
    };
    return JsonValue(std::make_shared<const Json>(Json::parse(text, limitNesting)));
}

bool JsonValue::isNull() const {
    return jsonOf(m_value).is_null();
}

void JsonValue::read(bool& value) const {
    value = expect(m_value, &Json::is_boolean, "true or false").get<bool>();
}

void JsonValue::read(int& value) const {
    value = wholeNumber<int>(m_value);
}

void JsonValue::read(std::int64_t& value) const {
    value = wholeNumber<std::int64_t>(m_value);
}

void JsonValue::read(float& value) const {
    // Whole numbers count as numbers here, so 1 is accepted and becomes 1.0.
    value = expect(m_value, &Json::is_number, "a number").get<float>();
}

void JsonValue::read(double& value) const {
    value = expect(m_value, &Json::is_number, "a number").get<double>();
}

void JsonValue::read(std::string& value) const {
    value = expect(m_value, &Json::is_string, "a text").get<std::string>();
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> found;
    for (const Json& item : expect(m_value, &Json::is_array, "an array"))
        found.push_back(JsonValue({m_value, &item}));
    return found;
}

// The keys are views into the tree, so they must not outlive the last JsonValue that holds it.
std::vector<std::pair<std::string_view, JsonValue>> JsonValue::members() const {
    std::vector<std::pair<std::string_view, JsonValue>> found;
    for (const auto& [key, member] : expect(m_value, &Json::is_object, "an object").get_ref<const Json::object_t&>())
        found.emplace_back(key, JsonValue({m_value, &member}));
    return found;
}

} // namespace Engine
