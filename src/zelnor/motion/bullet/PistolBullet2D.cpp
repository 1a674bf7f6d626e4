/*
 * Flies a bullet straight by adding direction times speed times frame time to its position until
 * the flight time has passed.
 */
#include "zelnor/motion/bullet/PistolBullet2D.h"

#include "zelnor/motion/MoveHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(PistolBullet2D);

void PistolBullet2D::run() {
    Bullet2D::run();
    fly(coRun());
}

Routine PistolBullet2D::coRun() {
    // Read once at launch, so a target that moves later doesn't bend the flight.
    const Vec3 direction = getTargetDir();
    setForward(direction);
    const float duration = flightTime();
    for (float elapsed = 0; elapsed < duration;) {
        const float dt = TimeHelper::deltaTime();
        elapsed += dt;
        object().setPosition(object().position() + direction * (m_moveSpeed * dt));
        if (m_isFireDir)
            MoveHelper::setForward(*m_model, direction);
        co_await nextFrame();
    }
}

} // namespace Zelnor
