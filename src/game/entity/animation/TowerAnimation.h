/*
 * Wraps an animation class so that Birth also shows a burst of particles. The particle object is
 * hidden on initialize, switched on by a routine after a delay, and hidden again when its play
 * time is over.
 */
#pragma once

#include "engine/render/world/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "game/entity/animation/EntityClipAnimation.h"
#include "game/entity/animation/EntitySkeletonAnimation.h"
#include "game/entity/animation/EntityStateMachineAnimation.h"

namespace Game {

// Adds to any kind of animation a burst of particles, which follows the start of Birth.
template <class Animation>
class TowerAnimation : public Animation {
public:
    static void describe(Fields<TowerAnimation>& f) {
        f("m_birthParticle", &TowerAnimation::m_birthParticle);
        f("m_birthParticleDelay", &TowerAnimation::m_birthParticleDelay);
    }

    void initialize() override {
        if (m_birthParticle)
            m_birthParticle->object().setActive(false);
        Animation::initialize();
    }

    void setMotion(eEntityMotion motion, bool isLoop) override {
        Animation::setMotion(motion, isLoop);
        // Looks at the motion asked for, not at whether the base class accepted it. The this-> is
        // needed because startRoutine comes from a base that depends on the template parameter.
        if (motion == eEntityMotion::Birth && m_birthParticle)
            this->startRoutine(coBirthParticle());
    }

private:
    Routine coBirthParticle() {
        // With the default 0.5 and a play time of 2, the particles show from 0.5 to 2.5 seconds.
        if (m_birthParticleDelay > 0)
            co_await waitSeconds(m_birthParticleDelay);
        m_birthParticle->object().setActive(true);
        co_await waitSeconds(m_birthParticle->playTime());
        m_birthParticle->object().setActive(false);
    }

    Ref<ParticleEmitter> m_birthParticle;
    float m_birthParticleDelay = 0.5f;
};

class TowerStateMachineAnimation : public TowerAnimation<EntityStateMachineAnimation> {};
class TowerSkeletonAnimation : public TowerAnimation<EntitySkeletonAnimation> {};
class TowerClipAnimation : public TowerAnimation<EntityClipAnimation> {};

} // namespace Game
