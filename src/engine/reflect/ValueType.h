#pragma once

#include <string_view>

namespace Engine {

class CloneMap;
class JsonValue;
class JsonWriter;
class Object;
class XmlNode;

// How values of one C++ type are written, read and copied. Readers throw on bad input. `owner` is the object from
// which names of other objects are looked up, or null outside a template.
class ValueType {
public:
    virtual ~ValueType() = default;

    virtual void writeJson(const void* value, JsonWriter& writer) const;
    virtual void readJson(void* value, const JsonValue& json) const;
    // From an attribute's text.
    virtual void parse(void* value, std::string_view text, Object* owner) const;
    // From an element; by default from its text.
    virtual void readXml(void* value, const XmlNode& node, Object* owner) const;
    // A deep copy. References to what `clones` has a copy of are pointed at the copy.
    virtual void copy(void* to, const void* from, const CloneMap* clones) const = 0;
};

// Specialize with a static `make()` that returns a ValueType, to allow another kind of field.
template <class T>
struct ValueTypeOf;

template <class T>
const ValueType& valueType() {
    static const auto type = ValueTypeOf<T>::make();
    return type;
}

// The base of types whose values are copied by assignment.
template <class T>
class AssignedType : public ValueType {
public:
    void copy(void* to, const void* from, const CloneMap*) const override { as(to) = as(from); }

protected:
    static T& as(void* value) { return *static_cast<T*>(value); }
    static const T& as(const void* value) { return *static_cast<const T*>(value); }
};

// A value from its spelling in a template: parseValue<Vec2>("640 360").
template <class T>
T parseValue(std::string_view text, Object* owner = nullptr) {
    T value{};
    valueType<T>().parse(&value, text, owner);
    return value;
}

} // namespace Engine
