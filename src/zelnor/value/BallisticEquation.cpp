/*
 * Flies an object along an arc computed from its launch point rather than from its last position.
 * fire stores the start and resets the clock, and update moves the object each frame until stop is
 * called.
 */
#include "zelnor/value/BallisticEquation.h"

#include "engine/scene/Object.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

Quat BallisticEquation::getRotation(Vec3 newPosition, Vec3 oldPosition) {
    return MathHelper::getForward2DRotation(MathHelper::getDir(oldPosition, newPosition));
}

void BallisticEquation::fire(Vec3 position, float v0, float accel, float radian, UpdateCallback updateCallback) {
    m_updateCallback = std::move(updateCallback);
    m_oriPosition = position;
    m_isFire = true;
    m_elapsedTime = 0;
    m_accel = accel;
    m_v0 = Vec2(std::cos(radian), std::sin(radian)) * v0;
    // Must follow the assignment of m_v0. A positive speed at 120 degrees gives the signs -1 and
    // 1.
    setV0Sign();
}

void BallisticEquation::update(Object& object) {
    constexpr float halfGravity = 4.9f;
    if (!m_isFire)
        return;
    m_v0 += m_v0Sign * (m_accel * m_elapsedTime);
    m_elapsedTime += TimeHelper::deltaTime();
    const float e = m_elapsedTime;
    const Vec3 position = m_oriPosition + Vec3(m_v0.x * e, m_v0.y * e - halfGravity * e * e, 0);
    // Needs the object's old position, so it comes before the move.
    object.setRotation(getRotation(position, object.position()));
    object.setPosition(position);
    // Calls a copy, so the callback may itself call fire and replace the stored one.
    if (const UpdateCallback callback = m_updateCallback)
        callback(position.x, position.y, position.z);
}

} // namespace Zelnor
