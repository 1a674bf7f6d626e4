/*
 * Drives an animator by the motion's number, but looks clip lengths up by its name; onAttackEvent
 * is registered by name and leads to the "Attack" callback.
 */
#include "game/entity/animation/EntityClipAnimation.h"

namespace Game {

REGISTER_COMPONENT(EntityClipAnimation);

void EntityClipAnimation::describe(Fields<EntityClipAnimation>& f) {
    f("m_animator", &EntityClipAnimation::m_animator);
    f.method("onAttackEvent", &EntityClipAnimation::onAttackEvent);
}

void EntityClipAnimation::setMotion(eEntityMotion motion, bool /*isLoop*/) {
    // Without an animator the motion is not recorded either.
    if (!m_animator || isCurrentMotion(motion))
        return;
    m_motion = motion;
    m_animator->setMotion(toInt(motion));
}

float EntityClipAnimation::getMotionTime(eEntityMotion motion) const {
    return m_animator ? m_animator->clipLength(enumName(motion)) : 0;
}

} // namespace Game
