/*
 * Plays motions as skeleton clips named after their enum values, and passes the skeleton's event
 * names unchanged to the callbacks kept by the base.
 */
#include "game/entity/animation/EntitySkeletonAnimation.h"

namespace Game {

REGISTER_COMPONENT(EntitySkeletonAnimation);

void EntitySkeletonAnimation::onCreated() {
    if (m_animation)
        m_subscriptions.push_back(
            m_animation->eventFired.subscribe([this](const std::string& name) { callEventFunc(name); }));
}

void EntitySkeletonAnimation::addCompleteEvent(std::function<void()> callback) {
    if (m_animation)
        m_subscriptions.push_back(m_animation->completed.subscribe([callback](const Clip&) { callback(); }));
}

bool EntitySkeletonAnimation::isExistAnimation(eEntityMotion motion) const {
    return m_animation && m_animation->findClip(enumName(motion));
}

void EntitySkeletonAnimation::setMotion(eEntityMotion motion, bool isLoop) {
    if (isCurrentMotion(motion) || !isExistAnimation(motion))
        return;
    // Recorded only once a clip is known to exist, so a motion without one leaves the current
    // motion as it was.
    m_motion = motion;
    m_animation->play(enumName(motion), isLoop, motion == eEntityMotion::Attack ? m_attackSpeed : 1);
    // Queuing does not touch m_motion: it stays Birth while the queued Idle plays.
    if (motion == eEntityMotion::Birth)
        setNextMotion(eEntityMotion::Idle, true, false);
}

void EntitySkeletonAnimation::setNextMotion(eEntityMotion motion, bool isLoop, bool isResetMotionType) {
    if (isExistAnimation(motion))
        m_animation->queue(enumName(motion), isLoop);
    // With None recorded, the motion just played can be asked for again and will restart.
    if (isResetMotionType)
        setNoneMotion();
}

float EntitySkeletonAnimation::getMotionTime(eEntityMotion motion) const {
    return m_animation ? m_animation->clipLength(enumName(motion)) : 0;
}

} // namespace Game
