#pragma once

#include "engine/reflect/Fields.h"

namespace Zelnor {

using namespace Engine;

// The field type of a wrapper that templates spell, and instantiation copies, as its one member.
template <class T, auto member>
class WrappedValueType : public ValueType {
public:
    static WrappedValueType make() { return {}; }

    void parse(void* value, std::string_view text, Object* owner) const override {
        memberType().parse(&(static_cast<T*>(value)->*member), text, owner);
    }
    void copy(void* to, const void* from, const CloneMap* clones) const override {
        memberType().copy(&(static_cast<T*>(to)->*member), &(static_cast<const T*>(from)->*member), clones);
    }

private:
    static const ValueType& memberType() {
        return valueType<std::remove_cvref_t<decltype(std::declval<T>().*member)>>();
    }
};

} // namespace Zelnor
