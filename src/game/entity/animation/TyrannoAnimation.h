/*
 * Wraps an animation class so that particles accompany its attacks. setMotion plays them for the
 * first round, and each variant finds its own sign for the further ones: the state machine uses
 * the end-attack event, the skeleton its completed clips.
 */
#pragma once

#include "engine/render/world/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "game/entity/animation/EntitySkeletonAnimation.h"
#include "game/entity/animation/EntityStateMachineAnimation.h"

namespace Game {

// Adds to an animation particles that play with each round of Attack.
template <class Animation>
class TyrannoAnimation : public Animation {
public:
    static void describe(Fields<TyrannoAnimation>& f) { f("m_attackEffect", &TyrannoAnimation::m_attackEffect); }

    void initialize() override {
        if (m_attackEffect)
            m_attackEffect->object().setActive(false);
        Animation::initialize();
    }

    void setMotion(eEntityMotion motion, bool isLoop) override {
        Animation::setMotion(motion, isLoop);
        if (motion == eEntityMotion::Attack)
            playAttackEffect();
    }

protected:
    void playAttackEffect() {
        if (!m_attackEffect)
            return;
        // Switching a hidden object on is enough for the first attack; later ones find it active
        // and take the path below.
        if (!m_attackEffect->object().isActiveSelf())
            return m_attackEffect->object().setActive(true);
        // The old particles are cleared first, so that the effect starts from nothing even if the
        // last round's is unfinished.
        m_attackEffect->stop();
        m_attackEffect->clear();
        m_attackEffect->play();
    }

private:
    Ref<ParticleEmitter> m_attackEffect;
};

class TyrannoStateMachineAnimation : public TyrannoAnimation<EntityStateMachineAnimation> {
protected:
    void onEndAttackEvent() override { playAttackEffect(); }
};

class TyrannoSkeletonAnimation : public TyrannoAnimation<EntitySkeletonAnimation> {
public:
    void onCreated() override;
};

} // namespace Game
