#pragma once

#include "zelnor/motion/move/BaseMove.h"

namespace Zelnor {

// The base of the movers that follow a curve.
class CurveMove : public BaseMove {};

// Flies an arc that bends to a random side, always in unscaled time. The speed counts along the straight line.
class BezierMove : public CurveMove {
public:
    // Whether the object's UI size changes on the way too.
    bool m_isApplySizeDelta = false;
    Vec2 m_startSizeDelta;
    Vec2 m_destSizeDelta;
    // How far along the straight line the control point lies, and how far beside it.
    fRange m_centerPositionRate{0.2f, 0.8f};
    fRange m_centerCurveScale{0, 3};
    // Eases the progress unless it is empty.
    Curve m_animationCurve;

protected:
    Routine coMove() override;
    virtual float getCenterPositionAngle() const;
    virtual Vec3 getCenterPositionAngleAxis(Vec3 /*moveDir*/) const { return {0, 0, -1}; }
    virtual Vec3 calcCenterPosition() const;
};

} // namespace Zelnor
