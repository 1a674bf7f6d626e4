/*
 * Holds the steps that movers share. Steering movers call aimAt for a direction and speed, then
 * steer to turn and advance the object. The coroutines below each run a whole motion on an object
 * passed in, and end without a final callback if it is destroyed.
 */
#include "zelnor/motion/move/LinearMove.h"

namespace Zelnor {

void LinearMove::getMoveDir(Vec3 movePosition, Vec3& moveDir, float& moveLen) const {
    MoveHelper::getMoveDir(m_moveObject->position(), movePosition, m_fixAxis, moveDir, moveLen);
}

bool LinearMove::setDeceleration(float moveLen, float& speed) const {
    if (moveLen > m_decelerationBound)
        return true;
    // Scaled from m_speed, so slowing doesn't compound: with a bound of 2 and m_speed 4, a length
    // of 1 gives 2. A bound and length of 0 give NaN, which fails the test below and ends the
    // move.
    speed = moveLen / m_decelerationBound * m_speed;
    return speed > 0;
}

bool LinearMove::aimAt(Vec3 dest, Vec3& moveDir, float& speed) const {
    float moveLen;
    getMoveDir(dest, moveDir, moveLen);
    return setDeceleration(moveLen, speed) && !isArrive(moveLen);
}

Vec3 LinearMove::steer(Vec3 moveDir, float turn, float distance) const {
    const Vec3 forward = MoveHelper::turnToward(m_moveObject->forward(), moveDir, turn);
    Vec3 position = m_moveObject->position() + forward * distance;
    // Corrected before it is applied, so the object and the caller both get the position the
    // boundary allows.
    checkBoundary(position);
    m_moveObject->setPosition(position);
    MoveHelper::setForward(*m_moveObject, forward);
    return position;
}

Routine LinearMove::coLerpMove(Vec3 start, Vec3 dest, float speed, Ref<Object> moveObject, LerpCallback callback) {
    const float moveTime = glm::distance(start, dest) / speed;
    for (float elapsed = 0; elapsed < moveTime && moveObject;) {
        elapsed += getDeltaTime();
        const float t = std::min(elapsed / moveTime, 1.f);
        moveObject->setPosition(glm::mix(start, dest, t));
        callback(t, false);
        co_await nextFrame();
    }
    // Comes a frame after the last step, or at once when start and destination coincide.
    if (moveObject)
        callback(1, true);
}

Routine LinearMove::coSmoothDampMove(Vec3 start, Vec3 dest, float smoothTime, Ref<Object> moveObject,
                                     ArriveCallback callback) {
    constexpr float arrivedSquared = 0.001f;
    // Position and velocity live outside the loop because each frame's damping continues from the
    // last.
    Vec3 position = start;
    Vec3 velocity(0);
    while (moveObject) {
        position = smoothDamp(position, dest, velocity, smoothTime, getDeltaTime());
        moveObject->setPosition(position);
        // Compares squares, so it arrives within about 0.03 units and stays there without
        // snapping.
        if (glm::dot(dest - position, dest - position) <= arrivedSquared)
            co_return callback();
        co_await nextFrame();
    }
}

Routine LinearMove::coSlerpRotation(Ref<Object> moveObject, ArriveCallback callback, Quat startRotation,
                                    Quat destRotation, float rotationSmooth) {
    constexpr float aligned = 0.999999f;
    Quat rotation = startRotation;
    while (moveObject) {
        const float t = std::clamp(getDeltaTime() * rotationSmooth, 0.f, 1.f);
        rotation = glm::normalize(glm::slerp(rotation, destRotation, t));
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // remaining turn, under about 0.2 degrees, is then snapped.
        const bool hasArrived = std::abs(glm::dot(rotation, destRotation)) > aligned;
        moveObject->setRotation(hasArrived ? destRotation : rotation);
        if (hasArrived)
            co_return callback();
        co_await nextFrame();
    }
}

} // namespace Zelnor
