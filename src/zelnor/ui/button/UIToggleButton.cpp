/*
 * Turns clicks on separate toggle buttons into a radio choice. The group hands its own onClick to
 * the buttons it finds below it; a clicked button passes its id up, and the group announces it,
 * then sets each button by comparing ids.
 */
#include "zelnor/ui/button/UIToggleButton.h"

#include "zelnor/common/Callback.h"
#include "zelnor/ui/button/ImageLook.h"

namespace Zelnor {

REGISTER_COMPONENT(UIToggleButton);
REGISTER_COMPONENT(UIToggleButtonGroup);

void UIToggleButton::describe(Fields<UIToggleButton>& f) {
    f("m_id", &UIToggleButton::m_id)("m_imageInfos", &UIToggleButton::m_imageInfos);
    f("m_textInfos", &UIToggleButton::m_textInfos);
    f.method("onClick", &UIToggleButton::onClick);
}

void UIToggleButton::onClick() {
    // Calls a copy, so the running callback survives if a listener replaces m_click through
    // initialize.
    callIfSet(std::function(m_click), m_id);
}

void UIToggleButton::setOn(bool isOn) {
    m_isOn = isOn;
    for (const ImageInfo& info : m_imageInfos)
        setImageLook(info.image, info.status(isOn).sprite, info.status(isOn).color);
    for (const TextInfo& info : m_textInfos)
        info.text.setColor(info.status(isOn).color);
}

void UIToggleButtonGroup::findButtons() {
    m_buttons = object().getAllInChildren<UIToggleButton>();
    for (const Ref<UIToggleButton>& button : m_buttons)
        button->initialize(boundTo(this, &UIToggleButtonGroup::onClick));
}

void UIToggleButtonGroup::setOn(int buttonId) {
    // It may be set before it has ever been shown.
    if (m_buttons.empty())
        findButtons();
    // Buttons that share an id switch on together, and an id that no button has switches them all
    // off.
    for (const Ref<UIToggleButton>& button : m_buttons)
        button->setOn(button->id() == buttonId);
}

void UIToggleButtonGroup::onClick(int buttonId) {
    m_onResponse(buttonId);
    setOn(buttonId);
}

} // namespace Zelnor
