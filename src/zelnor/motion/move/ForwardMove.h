#pragma once

#include "zelnor/motion/move/LinearMove.h"

namespace Zelnor {

// Moves along the object's facing, from where it is, while steering toward the destination.
class ForwardMove : public LinearMove {
public:
    float m_rotationWeight = 1;
    // After this many seconds it counts as arrived; 0 for no limit.
    float m_maxMoveTime = 0;

protected:
    Routine coMove() override;
};

} // namespace Zelnor
