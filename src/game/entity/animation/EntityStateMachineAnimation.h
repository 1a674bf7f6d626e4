#pragma once

#include "engine/animation/Animator.h"
#include "game/entity/animation/EntityAnimation.h"

namespace Game {

// On an animator's object: passes its clips' events on.
class MotionStateAnimator : public Component {
public:
    static void describe(Fields<MotionStateAnimator>& f);

    Animator& animator() const { return *m_animator; }

    void onAnimationAttackEvent() { attackEvent.emit(); }
    void onAnimationEndAttackEvent() { endAttackEvent.emit(); }
    void onAnimationSkillkEvent() { skillEvent.emit(); }
    void onAnimationDeadEvent() { deadEvent.emit(); }

    Signal<> attackEvent;
    Signal<> endAttackEvent;
    Signal<> skillEvent;
    Signal<> deadEvent;
    Signal<> completeEvent;

private:
    Ref<Animator> m_animator;
};

// Chooses an animator's state by the motion's value, and hears its events through a MotionStateAnimator. Whether a
// motion loops is its clip's business.
class EntityStateMachineAnimation : public EntityAnimation {
public:
    static void describe(Fields<EntityStateMachineAnimation>& f) {
        f("m_animator", &EntityStateMachineAnimation::m_animator);
    }

    void onCreated() override;
    void setMotion(eEntityMotion motion, bool isLoop) override;
    float getMotionTime(eEntityMotion motion) const override;

protected:
    virtual void onEndAttackEvent() {}

private:
    Ref<MotionStateAnimator> m_animator;
    std::vector<Subscription> m_subscriptions;
};

} // namespace Game
