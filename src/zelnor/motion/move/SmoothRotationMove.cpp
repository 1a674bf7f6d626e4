/*
 * Runs the move and the optional turn side by side, and each lowers a shared count when it ends.
 */
#include "zelnor/motion/move/SmoothRotationMove.h"

namespace Zelnor {

void SmoothRotationMove::stop() {
    LinearMove::stop();
    // The parts were started apart from coMove, so each has to be stopped by itself.
    m_smoothDampMoveData.stop();
    m_slerpRotationData.stop();
}

Routine SmoothRotationMove::coMove() {
    const auto partsLeft = std::make_shared<int>(isRotation ? 2 : 1);
    const auto onArrive = [partsLeft] { --*partsLeft; };
    m_smoothDampMoveData =
        startApart(coSmoothDampMove(m_startPosition, m_destPosition, m_smoothMoveTime, m_moveObject, onArrive));
    if (isRotation)
        m_slerpRotationData =
            startApart(coSlerpRotation(m_moveObject, onArrive, startRotation, destRotation, m_smoothRotationTime));
    co_await m_smoothDampMoveData.routine;
    co_await m_slerpRotationData.routine;
    // A part that is cut short does not lower the count, so no arrival is reported.
    if (*partsLeft == 0)
        reportArrival();
}

} // namespace Zelnor
