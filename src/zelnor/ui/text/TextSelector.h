#pragma once

#include "engine/ui/Label.h"
#include "zelnor/ui/core/WrappedValueType.h"

namespace Zelnor {

// A control's label, which a template may leave out: writing then does nothing. Spelt as the label's object's name.
struct TextSelector {
    std::string text() const { return label ? label->text : std::string(); }
    void setText(std::string text) const {
        if (label)
            label->text = std::move(text);
    }
    Color color() const { return label ? label->color : Color(); }
    void setColor(Color color) const {
        if (label)
            label->color = color;
    }
    Ref<Object> gameObject() const { return label ? &label->object() : nullptr; }

    Ref<Label> label;
};

} // namespace Zelnor

template <>
struct Engine::ValueTypeOf<Zelnor::TextSelector>
    : Zelnor::WrappedValueType<Zelnor::TextSelector, &Zelnor::TextSelector::label> {};
