/*
 * Turns motions into animator states and clip events into callbacks. On creation the component
 * subscribes to the MotionStateAnimator's signals, whose handlers are registered by name for the
 * clips to call. Attack, skill and dead events end in callEventFunc, while the end of an attack
 * goes to a virtual hook for subclasses.
 */
#include "game/entity/animation/EntityStateMachineAnimation.h"

namespace Game {

REGISTER_COMPONENT(MotionStateAnimator);
REGISTER_COMPONENT(EntityStateMachineAnimation);

void MotionStateAnimator::describe(Fields<MotionStateAnimator>& f) {
    f("m_animator", &MotionStateAnimator::m_animator);
    f.method("onAnimationAttackEvent", &MotionStateAnimator::onAnimationAttackEvent);
    f.method("onAnimationEndAttackEvent", &MotionStateAnimator::onAnimationEndAttackEvent);
    f.method("onAnimationSkillkEvent", &MotionStateAnimator::onAnimationSkillkEvent);
    f.method("onAnimationDeadEvent", &MotionStateAnimator::onAnimationDeadEvent);
}

void EntityStateMachineAnimation::onCreated() {
    if (!m_animator)
        return;
    m_subscriptions.push_back(m_animator->attackEvent.subscribe([this] { callEventFunc("Attack"); }));
    m_subscriptions.push_back(m_animator->endAttackEvent.subscribe([this] { onEndAttackEvent(); }));
    m_subscriptions.push_back(m_animator->skillEvent.subscribe([this] { callEventFunc("Skill"); }));
    m_subscriptions.push_back(m_animator->deadEvent.subscribe([this] { callEventFunc("Dead"); }));
}

void EntityStateMachineAnimation::setMotion(eEntityMotion motion, bool /*isLoop*/) {
    if (!m_animator || isCurrentMotion(motion))
        return;
    m_motion = motion;
    Animator& animator = m_animator->animator();
    animator.setMotion(toInt(motion));
    // Set on every change, so that the attack speed does not carry over: at m_attackSpeed 2,
    // Attack runs at 2 and a following Idle at 1 again.
    animator.speed = motion == eEntityMotion::Attack || motion == eEntityMotion::Attack01 ? m_attackSpeed : 1;
}

float EntityStateMachineAnimation::getMotionTime(eEntityMotion motion) const {
    return m_animator ? m_animator->animator().clipLength(enumName(motion)) : 0;
}

} // namespace Game
