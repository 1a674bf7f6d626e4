#pragma once

#include "engine/animation/Animator.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

class UIHeroControlPad;
class UIHeroFollowCamera;
class UIHeroSkill;
class UIHeroSpawn;

// The hero's corner: the button that calls him, and his controls while he lives.
class UIStageHeroMenu : public UIComponent {
public:
    NESTED_ENUM(eMotion, Dead, Alive);

    static void describe(Fields<UIStageHeroMenu>& f);

    void onCreated() override;
    void beginBattle();
    void endBattle();
    void beginContinue();
    void playMotion(eMotion motion, float normalizedTime) { m_animator->play(enumName(motion), normalizedTime); }

private:
    Ref<Animator> m_animator;
    Ref<UIHeroSkill> m_heroSkill;
    Ref<UIHeroControlPad> m_heroControlPad;
    Ref<UIHeroSpawn> m_heroSpawn;
    Ref<UIHeroFollowCamera> m_heroFollowCamera;
};

} // namespace Game
