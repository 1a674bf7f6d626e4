#pragma once

#include "zelnor/motion/move/LinearMove.h"

namespace Zelnor {

// Steers like a ForwardMove for as long as the straight way would take, and bounces off its boundary once.
class BoundingMove : public LinearMove {
public:
    float m_rotationWeight = 1;

protected:
    Routine coMove() override;
};

} // namespace Zelnor
