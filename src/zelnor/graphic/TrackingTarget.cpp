#include "zelnor/graphic/TrackingTarget.h"

#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(TrackingTarget);

void TrackingTarget::onCreated() {
    m_oriRotation = object().rotation();
    m_oriPosition = object().position();
    setTargetOffset();
}

void TrackingTarget::onFrame() {
    if (!m_isStop && m_target)
        tracking();
}

void TrackingTarget::setTarget(Ref<Object> target) {
    m_target = target;
    object().setPosition(m_oriPosition);
    setTargetOffset();
}

void TrackingTarget::setTargetOffset() {
    if (m_target)
        m_targetOffset = object().position() - m_target->position();
}

void TrackingTarget::tracking() {
    const float t = std::clamp(TimeHelper::smoothDeltaTime() * m_trackingSpeed, 0.f, 1.f);
    object().setPosition(glm::mix(object().position(), m_target->position() + m_targetOffset, t));
}

void TrackingTarget::resume(bool isSetTargetOffset) {
    if (isSetTargetOffset)
        setTargetOffset();
    m_isStop = false;
    if (m_target)
        object().setPosition(m_target->position() + m_targetOffset);
    object().setRotation(m_oriRotation);
}

} // namespace Zelnor
