#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/text/TextSelector.h"

namespace Zelnor {

// Switches the button on its object on and off.
class UIInteractableBaseButton : public UIComponent {
public:
    void onCreated() override { findButton(); }

    // With `isOnlyGraphicModify` it only looks switched off, and still takes clicks. The first call shows an object
    // that has never been active.
    virtual void setInteractable(bool isInteractable, bool isOnlyGraphicModify = false);
    bool isInteractable() const { return object().get<Button>()->isInteractable; }
    void setActive(bool isActive) { object().setActive(isActive); }

protected:
    Ref<Button> m_button;

private:
    void findButton();
};

// Also swaps sprites, colours and whole objects with that state.
class UIInteractableButton : public UIInteractableBaseButton {
public:
    struct Colors {
        static void describe(Fields<Colors>& f);
        Color colorFor(bool isInteractable) const { return isInteractable ? interactableColor : notInteractableColor; }

        Color interactableColor;
        Color notInteractableColor{0.5f, 0.5f, 0.5f};
    };
    struct ImageInfo : Colors {
        static void describe(Fields<ImageInfo>& f);

        Ref<Image> image;
        Asset<Sprite> interactableSprite;
        Asset<Sprite> notInteractableSprite;
    };
    struct TextInfo : Colors {
        static void describe(Fields<TextInfo>& f) { f("text", &TextInfo::text); }

        TextSelector text;
    };

    static void describe(Fields<UIInteractableButton>& f);

    void onCreated() override;
    void setInteractable(bool isInteractable, bool isOnlyGraphicModify = false) override;

private:
    std::vector<ImageInfo> m_imageInfos;
    std::vector<TextInfo> m_textInfos;
    std::vector<Ref<Object>> m_notInteractableObjects;
    std::vector<Ref<Object>> m_interactableObjects;
    bool m_hasLook = false;
};

} // namespace Zelnor
