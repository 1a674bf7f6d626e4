#pragma once

#include "engine/reflect/ValueType.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The field list of one class, with those of its bases first. Built by Fields<T>.
class RecordType : public ValueType {
public:
    using TypeGetter = const ValueType& (*)();

    struct Field {
        std::string_view name;
        // Looked up on use, so that a record can hold a list of its own kind.
        TypeGetter type;
        std::ptrdiff_t offset;
    };
    struct Base {
        const RecordType* type;
        void* (*cast)(void* record);
    };
    // Makes a call of the method from the text of its argument; throws when the text does not fit.
    using CallMaker = std::function<std::function<void()>(void* record, std::string_view argument)>;
    struct Method {
        std::string_view name;
        CallMaker makeCall;
    };
    // A field of one record; null when there is none.
    struct Place {
        void* value = nullptr;
        const ValueType* type = nullptr;

        explicit operator bool() const { return value != nullptr; }
        template <class T>
        T* as() const {
            return type == &valueType<T>() ? static_cast<T*>(value) : nullptr;
        }
    };

    std::string name;
    std::vector<Base> bases;
    std::vector<Field> fields;
    std::vector<Method> methods;
    // Set for records that can also be spelt in one attribute.
    void (*parseText)(void* record, std::string_view text) = nullptr;

    // Whether this class or one of its bases has that name.
    bool isA(std::string_view className) const;
    Place findField(void* record, std::string_view fieldName) const;
    // A call of the named method on the record; empty when there is no such method.
    std::function<void()> findMethod(void* record, std::string_view methodName, std::string_view argument) const;
    void parseField(void* record, std::string_view fieldName, std::string_view text, Object* owner) const;
    // Reads the child elements of `node`, each named after a field.
    void readFieldElements(void* record, const XmlNode& node, Object* owner) const;

    void writeJson(const void* record, JsonWriter& writer) const override;
    // Keys that are no field are ignored; fields without a key keep their value.
    void readJson(void* record, const JsonValue& json) const override;
    void parse(void* record, std::string_view text, Object* owner) const override;
    void readXml(void* record, const XmlNode& node, Object* owner) const override;
    void copy(void* to, const void* from, const CloneMap* clones) const override;

private:
    Place requireField(void* record, std::string_view fieldName) const;
    void writeFields(const void* record, JsonWriter& writer) const;
};

} // namespace Engine
