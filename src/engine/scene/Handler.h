#pragma once

#include "engine/scene/Object.h"

namespace Engine {

// A field that names a method to call: "UIMsgBox.onOk", or "UITab.onSelect(2)" with an argument. The component is the
// nearest of that class on the field's own object or above it; "Tabs:UITab.onSelect" starts from another object.
class Handler {
public:
    explicit operator bool() const { return static_cast<bool>(m_target); }
    // Nothing happens when it is empty or its component is destroyed.
    void operator()() const { call(m_argument.value_or("")); }
    // Passes `value`, unless the template gave an argument.
    void operator()(float value) const { call(m_argument.value_or(fmt::to_string(value))); }

private:
    friend struct ValueTypeOf<Handler>;
    void call(const std::string& argument) const;

    Ref<Component> m_target;
    std::string m_method;
    std::optional<std::string> m_argument;
};

template <>
struct ValueTypeOf<Handler> : AssignedType<Handler> {
    static ValueTypeOf make() { return {}; }

    void parse(void* value, std::string_view text, Object* owner) const override;
    void copy(void* to, const void* from, const CloneMap* clones) const override;
};

} // namespace Engine
