/*
 * Fills in the hero's part of UIScreenSign: where the target is, when the sign shows and which
 * icon it carries.
 */
#pragma once

#include "engine/ui/Image.h"
#include "game/ui/stage/wave/UIScreenSign.h"

namespace Game {

// Shows where the hero is while the camera does not.
class UIScreenHeroSign : public UIScreenSign {
public:
    static void describe(Fields<UIScreenHeroSign>& f) {
        f("m_content", &UIScreenHeroSign::m_content)("m_icon", &UIScreenHeroSign::m_icon);
    }

    void onCreated() override;
    void initialze(UiRect& rtCanvas, UiRect& rtSafeArea) override;

private:
    Vec3 getTargetPosition() const override;
    // The hero is the single target, so both questions have one answer.
    Vec3 getOnlyTargetPosition() const override { return getTargetPosition(); }
    void updateArrow() override;
    void setIcon(int heroId);

    Ref<Object> m_content;
    Ref<Image> m_icon;
};

} // namespace Game
