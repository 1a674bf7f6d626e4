/*
 * Steers an object toward a destination and, at the first collision, swaps that destination for
 * one on the reflected way. The time limit is set at the start from the full speed, so a bounce
 * doesn't extend it.
 */
#include "zelnor/motion/move/BoundingMove.h"

namespace Zelnor {
namespace {

using eCollision = MoveBoundary::eCollision;

Vec3 reflected(Vec3 dir, eCollision side) {
    float& across = side == eCollision::LX || side == eCollision::RX ? dir.x : dir.z;
    // The sign follows from the side hit, so a direction that already points away from it is kept.
    across = side == eCollision::LX || side == eCollision::BY ? std::abs(across) : -std::abs(across);
    return dir;
}

} // namespace

Routine BoundingMove::coMove() {
    float speed = m_speed;
    Vec3 dest = m_destPosition;
    Vec3 moveDir;
    float totalLen;
    getMoveDir(dest, moveDir, totalLen);
    const float totalTime = totalLen / speed;
    float elapsed = 0;
    bool hasCollided = false;
    do {
        const float dt = getDeltaTime();
        elapsed += dt;
        const Vec3 position = steer(moveDir, dt * m_rotationWeight, dt * speed);
        if (const eCollision side = isCollision(position); !hasCollided && side != eCollision::None) {
            hasCollided = true;
            // What the bounce has left: of a length of 10, a hit 4 from the start leaves 6.
            const float remaining = totalLen - glm::distance(position, m_startPosition);
            if (remaining <= 0)
                break;
            dest = position + reflected(moveDir, side) * remaining;
        }
        co_await nextFrame();
    } while (m_moveObject && elapsed < totalTime && aimAt(dest, moveDir, speed));
    reportArrival();
}

} // namespace Zelnor
