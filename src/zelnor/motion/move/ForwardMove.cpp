/*
 * Steers an object frame by frame and aims anew after each wait, until it arrives, runs out of
 * time or is destroyed.
 */
#include "zelnor/motion/move/ForwardMove.h"

namespace Zelnor {

Routine ForwardMove::coMove() {
    float speed = m_speed;
    Vec3 moveDir;
    float moveLen;
    getMoveDir(m_destPosition, moveDir, moveLen);
    for (float elapsed = 0; m_moveObject;) {
        const float dt = getDeltaTime();
        elapsed += dt;
        const Vec3 previous = m_moveObject->position();
        steer(moveDir, dt * m_rotationWeight, dt * speed);
        co_await nextFrame();
        const bool isOutOfTime = m_maxMoveTime > 0 && elapsed >= m_maxMoveTime;
        if (!m_moveObject || isOutOfTime || !aimAt(m_destPosition, moveDir, speed))
            break;
        // Progress is always 0 here. The last step breaks out earlier and is reported just as an
        // arrival.
        reportMove(0, previous);
    }
    reportArrival();
}

} // namespace Zelnor
