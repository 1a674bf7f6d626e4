#pragma once

#include "zelnor/motion/move/LinearMove.h"

namespace Zelnor {

// Bursts out to a random point on a circle around the start, rests, and flies straight to the destination. Stopping
// it lets the leg under way run to its end.
class RadialAndLinearMove : public LinearMove {
public:
    float m_radialLength = 1;
    Vec3 m_radialAxis{0, 1, 0};
    float m_radialSmoothTime = 1;
    float m_radialMoveEndWait = 0.5f;

protected:
    Routine coMove() override;

private:
    Vec3 randomRadialPoint() const;
};

} // namespace Zelnor
