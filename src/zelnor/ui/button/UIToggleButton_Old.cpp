/*
 * Runs a toggle that flips itself on a click, and a group that marks one entry by its index. In
 * both, the look changes first and the two events follow, so a listener already finds the new
 * state in place. Changing the state through setToggle or setOn raises no event.
 */
#include "zelnor/ui/button/UIToggleButton_Old.h"

#include "zelnor/ui/button/ImageLook.h"

namespace Zelnor {

REGISTER_COMPONENT(UIToggleButton_Old);
REGISTER_COMPONENT(UIToggleButtonGroup_Old);

void UIToggleButton_Old::describe(Fields<UIToggleButton_Old>& f) {
    f("m_on", &UIToggleButton_Old::m_on)("m_off", &UIToggleButton_Old::m_off);
    f("m_onClick1", &UIToggleButton_Old::m_onClick1)("m_onClick2", &UIToggleButton_Old::m_onClick2);
}

void UIToggleButton_Old::onPointerClick(const PointerEvent&) {
    toggle();
    m_onClick1(m_isOn);
    m_onClick2();
}

void UIToggleButton_Old::setToggle(bool on) {
    m_isOn = on;
    // Hiding comes before showing, so a graphic listed in both sets ends up visible, in the colour
    // of the new state.
    for (const Graphic& hidden : (on ? m_off : m_on).graphics)
        hidden.graphic->object().setActive(false);
    for (const Graphic& shown : (on ? m_on : m_off).graphics) {
        shown.graphic->object().setActive(true);
        shown.graphic->color = shown.color;
    }
}

void UIToggleButtonGroup_Old::describe(Fields<UIToggleButtonGroup_Old>& f) {
    using Group = UIToggleButtonGroup_Old;
    f("m_onColor", &Group::m_onColor)("m_offColor", &Group::m_offColor)("m_toggleButtons", &Group::m_toggleButtons);
    f("m_onClick1", &Group::m_onClick1)("m_onClick2", &Group::m_onClick2);
    f.method("onClick", &Group::onClick);
}

void UIToggleButtonGroup_Old::setOn(int onIndex) {
    for (int i = 0; i < std::ssize(m_toggleButtons); ++i) {
        // At most one entry matches. An index outside the list, such as -1, gives all entries the
        // off colours.
        const ToggleColor& color = i == onIndex ? m_onColor : m_offColor;
        setImageLook(m_toggleButtons[i].bg, nullptr, color.bg);
        m_toggleButtons[i].text.setColor(color.text);
    }
}

void UIToggleButtonGroup_Old::onClick(int index) {
    setOn(index);
    m_onClick1(index);
    m_onClick2();
}

} // namespace Zelnor
