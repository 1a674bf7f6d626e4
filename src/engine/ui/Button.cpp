/*
 * Turns an accepted click into a call of the handler and then of the signal, and tints and shifts
 * the drawing while pressed.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiEvents.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::describe(Fields<Button>& f) {
    f("onClick", &Button::onClick)("pressedTint", &Button::pressedTint)("pressedDepth", &Button::pressedDepth);
}

bool Button::isPressed() const {
    return service<UiEvents>().isPressed(object()) && acceptsInput();
}

void Button::applyState(DrawList& list) const {
    Control::applyState(list);
    if (!isPressed())
        return;
    list.state.tint = list.state.tint * pressedTint;
    // Whole pixels keep sharp pictures sharp: a depth of 3 at 1.5 pixels per unit shifts by 5.
    list.state.shift.y += std::round(pressedDepth * list.pixelsPerUnit(object().localToWorld()).y);
}

void Button::onPointerClick(const PointerEvent&) {
    if (!acceptsInput())
        return;
    onClick();
    clicked.emit();
}

} // namespace Engine
