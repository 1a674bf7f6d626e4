#pragma once

#include "engine/animation/Animator.h"
#include "game/entity/animation/EntityAnimation.h"

namespace Game {

// On an animator's own object. It has only the attack event, and ignores the attack speed.
class EntityClipAnimation : public EntityAnimation {
public:
    static void describe(Fields<EntityClipAnimation>& f);

    void setMotion(eEntityMotion motion, bool isLoop) override;
    float getMotionTime(eEntityMotion motion) const override;
    void onAttackEvent() { callEventFunc("Attack"); }

private:
    Ref<Animator> m_animator;
};

} // namespace Game
