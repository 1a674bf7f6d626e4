#pragma once

#include "engine/animation/Animator.h"
#include "game/entity/EntityTypes.h"
#include "zelnor/pool/PoolParticle.h"

namespace Game {

// What a skill looks like, and the moment at which it strikes: its animator's damage event or, without one, a delay.
class SkillEffect : public PoolParticle {
public:
    static void describe(Fields<SkillEffect>& f);

    // Scaled by `radius1`. Without an animator it lasts `duration` if that is above 0, and else as its particles do.
    void initialize(Vec3 position, float duration, float radius1, float radius2, std::function<void()> damageCallback);
    void onAnimationDamageEvent();
    void onAnimationEndEvent() { Dispose(); }

private:
    Routine coDamage();
    Routine coDispose(float duration);

    float m_damageDelay = 0.2f;
    Ref<Animator> m_animator;
    float m_radius1 = 1;
    float m_radius2 = 1;
    std::function<void()> m_damageCallback;
};

} // namespace Game
