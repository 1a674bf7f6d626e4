#pragma once

#include "zelnor/motion/move/LinearMove.h"

namespace Zelnor {

// Eases to its destination and, if asked, to a rotation. It has arrived when both have.
class SmoothRotationMove : public LinearMove {
public:
    void stop() override;

    float m_smoothMoveTime = 1;
    // Despite its name a rate: the larger, the quicker the turn.
    float m_smoothRotationTime = 1;
    Quat startRotation{1, 0, 0, 0};
    Quat destRotation{1, 0, 0, 0};
    bool isRotation = false;

protected:
    Routine coMove() override;

private:
    CoroutineHelper::Data m_smoothDampMoveData;
    CoroutineHelper::Data m_slerpRotationData;
};

} // namespace Zelnor
