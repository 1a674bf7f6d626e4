/*
 * Hands the flight to a separate routine that calls back at each step, while coMove itself ends
 * after one frame.
 */
#include "zelnor/motion/move/LerpMove.h"

namespace Zelnor {

Routine LerpMove::coMove() {
    const auto onStep = [this, moveDir = MathHelper::getDir(m_startPosition, m_destPosition),
                         previous = m_moveObject->position(), moved = m_moveObject](float t, bool isEnd) mutable {
        if (m_isRotation) {
            const float turn = std::clamp(getDeltaTime() * m_rotationWeight, 0.f, 1.f);
            MoveHelper::setForward(*moved, glm::mix(moved->forward(), moveDir, turn));
        }
        // The final call repeats a progress of 1, one frame after the step that reached the
        // destination.
        reportMove(t, std::exchange(previous, moved->position()));
        if (isEnd)
            reportArrival();
    };
    startApart(coLerpMove(m_startPosition, m_destPosition, m_speed, m_moveObject, onStep));
    co_await nextFrame();
}

} // namespace Zelnor
