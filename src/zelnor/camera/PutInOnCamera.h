#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Zelnor {
using namespace Engine;

// Turns an object after a target whenever that strays too far from the middle of a camera's view.
class PutInOnCamera : public Component {
public:
    NESTED_ENUM(eType, Width = 1, Height = 2, All = 3);

    static void describe(Fields<PutInOnCamera>& f);

    void setTarget(Ref<Object> target) { m_target = target; }

    void onStarted() override;
    void onFrame() override;

private:
    // The degrees to turn by in one plane; counterclockwise is negative.
    float turnToward(Vec2 forward, Vec2 direction, float bound) const;

    eType m_type = eType::Width;
    Ref<Camera> m_camera;
    Ref<Object> m_rotation;
    Ref<Object> m_target;
    float m_fovScrollBound = 0.6f;
    float m_moveAccel = 10;
    // In degrees from the middle: horizontal, vertical.
    Vec2 m_bound;
};

} // namespace Zelnor
