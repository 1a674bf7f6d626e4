#pragma once

#include "engine/core/TypeName.h"
#include "engine/reflect/ContainerTypes.h"
#include "engine/reflect/RecordType.h"

#include <bit>

namespace Engine {

// What a class's public `static void describe(Fields<T>& f)` fills in. That one list serves JSON, templates, cloning
// and traces. The lists of its bases come first by themselves.
//     f("m_title", &UIMsgBox::m_title)("m_body", &UIMsgBox::m_body);
//     f.method("onOk", &UIMsgBox::onOk);
template <class T>
class Fields {
public:
    explicit Fields(RecordType& type) : m_type(type) {}

    template <class Value, class Class>
    Fields& operator()(const char* name, Value Class::*member) {
        // In the Linux C++ ABI a pointer to a data member is its offset.
        m_type.fields.push_back({name, valueType<Value>, std::bit_cast<std::ptrdiff_t, Value T::*>(member)});
        return *this;
    }

    // A method that templates can name as a handler or an animation event.
    Fields& method(const char* name, void (T::*function)()) {
        return add(name, [function](void* record, std::string_view) -> std::function<void()> {
            return [=] { (static_cast<T*>(record)->*function)(); };
        });
    }
    template <class Parameter>
    Fields& method(const char* name, void (T::*function)(Parameter)) {
        return add(name, [function](void* record, std::string_view text) -> std::function<void()> {
            const auto argument = parseValue<std::remove_cvref_t<Parameter>>(text);
            return [=] { (static_cast<T*>(record)->*function)(argument); };
        });
    }

private:
    Fields& add(const char* name, RecordType::CallMaker makeCall) {
        m_type.methods.push_back({name, std::move(makeCall)});
        return *this;
    }

    RecordType& m_type;
};

template <class T>
const RecordType& recordType();

namespace Detail {

template <class... Types>
struct TypeList {};

// Asking the compiler means that no class can forget its base's fields, which would silently lose saved data.
// Clang, which only analyses this code, lacks the extension.
template <class T>
struct BasesOf {
#ifdef __clang__
    using List = TypeList<>;
#else
    using List = TypeList<__direct_bases(T)...>;
#endif
};

template <class T, class Base>
void addBase(RecordType& type) {
    if constexpr (std::is_convertible_v<T*, Base*>)
        type.bases.push_back(
            {&recordType<Base>(), [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); }});
}

template <class T, class... Bases>
RecordType makeRecordType(TypeList<Bases...>) {
    RecordType type;
    type.name = typeName(typeid(T));
    (addBase<T, Bases>(type), ...);
    if constexpr (requires(Fields<T> & f) { T::describe(f); }) {
        Fields<T> fields(type);
        T::describe(fields);
    }
    if constexpr (ParsesText<T>)
        type.parseText = [](void* record, std::string_view text) { *static_cast<T*>(record) = T::parse(text); };
    return type;
}

} // namespace Detail

template <class T>
const RecordType& recordType() {
    static const RecordType type = Detail::makeRecordType<T>(typename Detail::BasesOf<T>::List{});
    return type;
}

template <HasFields T>
struct ValueTypeOf<T> {
    static std::reference_wrapper<const RecordType> make() { return recordType<T>(); }
};

// Copies the listed fields deeply.
template <class T>
void copyFields(T& to, const T& from) {
    recordType<T>().copy(&to, &from, nullptr);
}

template <class T>
std::string toJson(const T& value, bool isPretty = false) {
    JsonWriter writer(isPretty);
    valueType<T>().writeJson(&value, writer);
    return writer.take();
}

// Throws when the text is not JSON or does not fit T.
template <class T>
T fromJson(std::string_view text) {
    T value{};
    valueType<T>().readJson(&value, JsonValue::parse(text));
    return value;
}

template <class T>
T fromXml(const XmlNode& node) {
    T value{};
    valueType<T>().readXml(&value, node, nullptr);
    return value;
}

} // namespace Engine
