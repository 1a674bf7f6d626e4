/*
 * Reads and writes booleans, numbers, strings and vectors for the reflection code through one
 * shared handler per C++ type. A scalar's handler sends template text through parseScalar. A
 * vector is described as a record with as many of the fields x, y, z and w as it has components,
 * plus a parser for its one-attribute spelling that uses parseScalar for the parts. The handlers
 * are function-local statics, built at the first request.
 */
#include "engine/reflect/ScalarTypes.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/reflect/RecordType.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

template <class T>
T parseScalar(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text != "true" && text != "false")
            fail("\"{}\" is not true or false", text);
        return text == "true";
    } else {
        // Blanks around a number are dropped, while strings and booleans are taken as they stand.
        // The finite check refuses infinity and NaN should toNumber let them through.
        const auto number = toNumber<T>(trimmed(text));
        if (!number || !std::isfinite(static_cast<double>(*number)))
            fail("\"{}\" is not a {}number", text, std::is_integral_v<T> ? "whole " : "");
        return *number;
    }
}

template <class T>
class ScalarType : public AssignedType<T> {
    void writeJson(const void* value, JsonWriter& writer) const override { writer.value(this->as(value)); }
    void readJson(void* value, const JsonValue& json) const override { json.read(this->as(value)); }
    void parse(void* value, std::string_view text, Object*) const override { this->as(value) = parseScalar<T>(text); }
};

template <class V>
void parseVector(void* value, std::string_view text) {
    const auto parts = words(text);
    const int count = static_cast<int>(parts.size());
    // Two numbers are enough for a vector of three: "1 2" becomes (1, 2, 0). The same text fails
    // for a Vec4.
    if (count != V::length() && !(count == 2 && V::length() == 3))
        fail("\"{}\" is not {} numbers", text, V::length());
    // Filled apart from the target, so a bad number throws before the old value is touched.
    V vector{};
    for (int i = 0; i < count; ++i)
        vector[i] = parseScalar<typename V::value_type>(parts[i]);
    *static_cast<V*>(value) = vector;
}

template <class V>
RecordType makeVectorType() {
    using Number = typename V::value_type;
    constexpr std::array names{"x", "y", "z", "w"};
    RecordType type;
    type.name = "a vector";
    // The offset is the index times the number's size: with four-byte numbers, z lies at byte 8.
    for (int i = 0; i < V::length(); ++i)
        type.fields.push_back({names[i], valueType<Number>, i * std::ptrdiff_t{sizeof(Number)}});
    type.parseText = parseVector<V>;
    return type;
}

} // namespace

// Specializing valueType itself means these types need no ValueTypeOf. Place::as compares handler
// addresses, so one instance must serve each type.
#define DEFINE_VALUE_TYPE(T, maker)                                                                                    \
    template <>                                                                                                        \
    const ValueType& valueType<T>() {                                                                                  \
        static const auto type = maker<T>();                                                                           \
        return type;                                                                                                   \
    }

DEFINE_VALUE_TYPE(bool, ScalarType)
DEFINE_VALUE_TYPE(int, ScalarType)
DEFINE_VALUE_TYPE(std::int64_t, ScalarType)
DEFINE_VALUE_TYPE(float, ScalarType)
DEFINE_VALUE_TYPE(double, ScalarType)
DEFINE_VALUE_TYPE(std::string, ScalarType)
DEFINE_VALUE_TYPE(Vec2, makeVectorType)
DEFINE_VALUE_TYPE(Vec3, makeVectorType)
DEFINE_VALUE_TYPE(Vec4, makeVectorType)
DEFINE_VALUE_TYPE(IVec2, makeVectorType)

void keepForNoMember(const EnumInfo& info, int number, int kept) {
    Log::warning(
        fmt::format("The saved {} {} is none of its members; it is now {}", info.name(), number, info.nameOf(kept)));
}

} // namespace Engine
