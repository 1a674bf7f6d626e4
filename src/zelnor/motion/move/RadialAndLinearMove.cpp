/*
 * Moves the object in two legs, a damped burst to a random point on a circle and then a straight
 * flight, each started as a routine of its own that coMove awaits. Both legs tell through one
 * shared flag whether they ran to their end, and arrival is reported only if the second did.
 */
#include "zelnor/motion/move/RadialAndLinearMove.h"

#include "engine/core/Random.h"

namespace Zelnor {

Vec3 RadialAndLinearMove::randomRadialPoint() const {
    const Quat turn = angleAxis(service<Random>().range(0.f, 360.f), m_radialAxis);
    // With the default axis (0, 1, 0) the cross product is (0, 0, -1), which the turn spins within
    // the x/z plane. An axis along x would give zero and no burst.
    return m_startPosition + turn * glm::cross(m_radialAxis, Vec3(1, 0, 0)) * m_radialLength;
}

Routine RadialAndLinearMove::coMove() {
    m_moveObject->setPosition(m_startPosition);
    const Vec3 radialPoint = randomRadialPoint();
    // Shared, because a leg can outlive this routine. It stays false when the leg is cut short.
    const auto isLegDone = std::make_shared<bool>(false);

    const auto onBurstEnd = [isLegDone] { *isLegDone = true; };
    const RoutineHandle burst =
        startApart(coSmoothDampMove(m_startPosition, radialPoint, m_radialSmoothTime, m_moveObject, onBurstEnd))
            .routine;
    co_await burst;
    if (!*isLegDone)
        co_return;

    if (m_radialMoveEndWait > 0) {
        const Wait rest = isUnscaledTime ? waitRealSeconds(m_radialMoveEndWait) : waitSeconds(m_radialMoveEndWait);
        co_await rest;
    }
    // The object can be destroyed during the rest, and its position is read next.
    if (!m_moveObject)
        co_return;

    const auto onStep = [this, isLegDone, previous = m_moveObject->position(),
                         moved = m_moveObject](float t, bool isEnd) mutable {
        *isLegDone = isEnd;
        reportMove(t, std::exchange(previous, moved->position()));
    };
    *isLegDone = false;
    const RoutineHandle flight =
        startApart(coLerpMove(radialPoint, m_destPosition, m_speed, m_moveObject, onStep)).routine;
    co_await flight;
    if (*isLegDone)
        reportArrival();
}

} // namespace Zelnor
