#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/ValueType.h"
#include "engine/reflect/XmlNode.h"

namespace Engine {

// Built once, in ScalarTypes.cpp. Vectors are "x y z" in a template (a missing z is 0) and {"x":...} in JSON.
// clang-format off
template <> const ValueType& valueType<bool>();
template <> const ValueType& valueType<int>();
template <> const ValueType& valueType<std::int64_t>();
template <> const ValueType& valueType<float>();
template <> const ValueType& valueType<double>();
template <> const ValueType& valueType<std::string>();
template <> const ValueType& valueType<Vec2>();
template <> const ValueType& valueType<Vec3>();
template <> const ValueType& valueType<Vec4>();
template <> const ValueType& valueType<IVec2>();
// clang-format on

// A value read from JSON that is none of its enum's members leaves the field as it was: a record that was just made
// holds what a new one has. It is a warning, as only a text changed by hand or by another build holds one.
void keepForNoMember(const EnumInfo& info, int number, int kept);

// The member's name in a template, its value in JSON.
template <NamedEnum E>
struct ValueTypeOf<E> : AssignedType<E> {
    static ValueTypeOf make() { return {}; }

    void writeJson(const void* value, JsonWriter& writer) const override { writer.value(toInt(this->as(value))); }
    void readJson(void* value, const JsonValue& json) const override {
        int number = 0;
        json.read(number);
        if (enumInfo<E>().holds(number))
            this->as(value) = static_cast<E>(number);
        else
            keepForNoMember(enumInfo<E>(), number, toInt(this->as(value)));
    }
    void parse(void* value, std::string_view text, Object*) const override {
        this->as(value) = static_cast<E>(enumInfo<E>().parse(text));
    }
};

template <class T>
concept HasFields = requires {
    &T::describe;
};
template <class T>
concept ParsesText = requires(std::string_view text) {
    { T::parse(text) } -> std::convertible_to<T>;
};
template <class T>
concept ReadsXml = requires(const XmlNode& node) {
    { T::fromXml(node) } -> std::convertible_to<T>;
};

// A class without a field list that reads itself: `static T parse(text)`, `static T fromXml(node)` or both. With a
// `toString()` beside `parse` it is a text in JSON.
template <class T>
requires(!HasFields<T> && (ParsesText<T> || ReadsXml<T>)) struct ValueTypeOf<T> : AssignedType<T> {
    static ValueTypeOf make() { return {}; }

    void writeJson(const void* value, JsonWriter& writer) const override {
        if constexpr (requires(const T& t) { t.toString(); })
            writer.value(std::string_view(this->as(value).toString()));
        else
            ValueType::writeJson(value, writer);
    }
    void readJson(void* value, const JsonValue& json) const override {
        std::string text;
        json.read(text);
        parse(value, text, nullptr);
    }
    void parse(void* value, std::string_view text, Object* owner) const override {
        if constexpr (ParsesText<T>)
            this->as(value) = T::parse(text);
        else
            ValueType::parse(value, text, owner);
    }
    void readXml(void* value, const XmlNode& node, Object* owner) const override {
        if constexpr (ReadsXml<T>)
            this->as(value) = node.blame([&] { return T::fromXml(node); });
        else
            ValueType::readXml(value, node, owner);
    }
};

} // namespace Engine
