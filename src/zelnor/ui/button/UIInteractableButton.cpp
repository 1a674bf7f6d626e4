/*
 * Switches a button between an interactable and a non-interactable state. The base component finds
 * the Button on its own object and writes its flag. The derived one calls the base first, then
 * recolours images and texts and shows one of two lists of objects. It also remembers that a look
 * has been applied, so that its creation hook does not undo a state set earlier.
 */
#include "zelnor/ui/button/UIInteractableButton.h"

#include "zelnor/common/Logx.h"
#include "zelnor/ui/button/ImageLook.h"
#include "zelnor/ui/core/UICallback.h"

namespace Zelnor {

REGISTER_COMPONENT(UIInteractableBaseButton);
REGISTER_COMPONENT(UIInteractableButton);

void UIInteractableBaseButton::findButton() {
    // Once a button is found, later calls stop here, so they no longer activate an object that was
    // hidden on purpose in the meantime.
    if (m_button)
        return;
    object().setActive(true);
    m_button = object().get<Button>();
    Logx::assertTrue(static_cast<bool>(m_button), "Failed UIInteractableButton, not find {0} button", object().name());
}

void UIInteractableBaseButton::setInteractable(bool isInteractable, bool isOnlyGraphicModify) {
    findButton();
    // With isOnlyGraphicModify the Button keeps its old flag, so isInteractable() goes on
    // reporting that flag, whatever look the derived class applies next.
    if (m_button && !isOnlyGraphicModify)
        m_button->isInteractable = isInteractable;
}

void UIInteractableButton::Colors::describe(Fields<Colors>& f) {
    f("interactableColor", &Colors::interactableColor)("notInteractableColor", &Colors::notInteractableColor);
}

void UIInteractableButton::ImageInfo::describe(Fields<ImageInfo>& f) {
    f("image", &ImageInfo::image)("interactableSprite", &ImageInfo::interactableSprite);
    f("notInteractableSprite", &ImageInfo::notInteractableSprite);
}

void UIInteractableButton::describe(Fields<UIInteractableButton>& f) {
    f("m_imageInfos", &UIInteractableButton::m_imageInfos)("m_textInfos", &UIInteractableButton::m_textInfos);
    f("m_notInteractableObjects", &UIInteractableButton::m_notInteractableObjects);
    f("m_interactableObjects", &UIInteractableButton::m_interactableObjects);
}

void UIInteractableButton::onCreated() {
    UIInteractableBaseButton::onCreated();
    // It may have been set while something above it was still hidden.
    if (!m_hasLook)
        setAllActive(m_notInteractableObjects, false);
}

void UIInteractableButton::setInteractable(bool isInteractable, bool isOnlyGraphicModify) {
    UIInteractableBaseButton::setInteractable(isInteractable, isOnlyGraphicModify);
    // Read by onCreated. If that hook runs after setInteractable(false), the flag keeps it from
    // hiding the m_notInteractableObjects that were just shown.
    m_hasLook = true;
    for (const ImageInfo& info : m_imageInfos)
        setImageLook(info.image, isInteractable ? info.interactableSprite : info.notInteractableSprite,
                     info.colorFor(isInteractable));
    for (const TextInfo& info : m_textInfos)
        info.text.setColor(info.colorFor(isInteractable));
    // The lists get opposite values. An object in both follows the second call, so it is visible
    // only while interactable.
    setAllActive(m_notInteractableObjects, !isInteractable);
    setAllActive(m_interactableObjects, isInteractable);
}

} // namespace Zelnor
