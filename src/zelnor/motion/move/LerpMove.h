#pragma once

#include "zelnor/motion/move/LinearMove.h"

namespace Zelnor {

// Flies straight at an even speed. Once under way it cannot be stopped.
class LerpMove : public LinearMove {
public:
    // Whether the object turns to face its way, and how quickly.
    bool m_isRotation = false;
    float m_rotationWeight = 1;

protected:
    Routine coMove() override;
};

} // namespace Zelnor
