/*
 * Moves an object along a quadratic curve whose control point is picked at random once per flight.
 * Progress is the distance covered at the set speed divided by the straight length, then
 * optionally eased. Each step is reported, and arrival follows one frame after the last.
 */
#include "zelnor/motion/move/BezierMove.h"

#include "engine/core/Random.h"
#include "engine/scene/UiRect.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {

float BezierMove::getCenterPositionAngle() const {
    return service<Random>().range(0, 2) == 1 ? -90 : 90;
}

// From (0, 0, 0) to (10, 0, 0), a rate of 0.5 and a scale of 2 put the control point at (5, 2, 0)
// or (5, -2, 0).
Vec3 BezierMove::calcCenterPosition() const {
    const Vec3 moveDir = MathHelper::getDir(m_startPosition, m_destPosition);
    const float angle = getCenterPositionAngle();
    const Vec3 side = angleAxis(angle, getCenterPositionAngleAxis(moveDir)) * moveDir;
    const float rate = std::clamp(m_centerPositionRate.randValue(), 0.f, 1.f);
    return glm::mix(m_startPosition, m_destPosition, rate) + side * m_centerCurveScale.randValue();
}

Routine BezierMove::coMove() {
    const float totalLen = glm::distance(m_startPosition, m_destPosition);
    const Vec3 center = calcCenterPosition();
    Vec3 previous = m_moveObject->position();
    for (float elapsed = 0; elapsed < totalLen && m_moveObject;) {
        // Counts distance, not seconds; the cap makes the last step land exactly on 1.
        elapsed = std::min(elapsed + TimeHelper::unscaledDeltaTime() * m_speed, totalLen);
        const float linear = elapsed / totalLen;
        const float progress = m_animationCurve.isEmpty() ? linear : m_animationCurve.evaluate(linear);
        // An easing curve may leave 0 to 1. The position is held within it, but the callback gets
        // the raw progress.
        const float t = std::clamp(progress, 0.f, 1.f);
        const Vec3 position = MathHelper::bezierCurve(t, m_startPosition, center, m_destPosition);
        m_moveObject->setPosition(position);
        if (m_isApplySizeDelta && m_moveObject->hasRect())
            m_moveObject->rect().setSizeDelta(glm::mix(m_startSizeDelta, m_destSizeDelta, t));
        reportMove(progress, std::exchange(previous, position));
        co_await nextFrame();
    }
    reportArrival();
}

} // namespace Zelnor
