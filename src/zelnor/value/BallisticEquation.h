#pragma once

#include "zelnor/value/MathHelper.h"

#include <functional>

namespace Zelnor {

// Moves an object along a thrown arc, facing the way it flies.
class BallisticEquation {
public:
    using UpdateCallback = std::function<void(float x, float y, float z)>;

    static Quat getRotation(Vec3 newPosition, Vec3 oldPosition);

    void fire(Vec3 position, float v0, float accel, float radian, UpdateCallback updateCallback = {});
    // Once a frame.
    void update(Object& object);
    void stop() { m_isFire = false; }
    void setV0Sign() { m_v0Sign = {m_v0.x < 0 ? -1 : 1, m_v0.y < 0 ? -1 : 1}; }
    bool isFire() const { return m_isFire; }

private:
    bool m_isFire = false;
    float m_elapsedTime = 0;
    Vec3 m_oriPosition;
    Vec2 m_v0;
    Vec2 m_v0Sign;
    float m_accel = 0;
    UpdateCallback m_updateCallback;
};

} // namespace Zelnor
