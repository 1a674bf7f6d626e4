#pragma once

#include "zelnor/motion/MoveHelper.h"
#include "zelnor/motion/move/BaseMove.h"

namespace Zelnor {

// The base of the movers that head straight for their destination, with the steps they share.
class LinearMove : public BaseMove {
public:
    // For the movers that steer: within which distance they have arrived, and within which they slow down.
    float m_arriveEpsilon = 0.5f;
    float m_decelerationBound = 2;
    MoveHelper::eFixAxis m_fixAxis = MoveHelper::eFixAxis::None;

protected:
    using LerpCallback = std::function<void(float t, bool isEnd)>;

    void getMoveDir(Vec3 movePosition, Vec3& moveDir, float& moveLen) const;
    // False when it has slowed to a halt.
    bool setDeceleration(float moveLen, float& speed) const;
    bool isArrive(float moveLen) const { return moveLen <= m_arriveEpsilon; }
    // Updates the direction and the speed for what is left of the way; false on arrival.
    bool aimAt(Vec3 dest, Vec3& moveDir, float& speed) const;
    // Turns the object by a fraction of the way to `moveDir`, then moves it along its facing inside the boundary.
    Vec3 steer(Vec3 moveDir, float turn, float distance) const;

    // These end without their last call when the object is destroyed.
    Routine coLerpMove(Vec3 start, Vec3 dest, float speed, Ref<Object> moveObject, LerpCallback callback);
    Routine coSmoothDampMove(Vec3 start, Vec3 dest, float smoothTime, Ref<Object> moveObject, ArriveCallback callback);
    Routine coSlerpRotation(Ref<Object> moveObject, ArriveCallback callback, Quat startRotation, Quat destRotation,
                            float rotationSmooth);
};

} // namespace Zelnor
