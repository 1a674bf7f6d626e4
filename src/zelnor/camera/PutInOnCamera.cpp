/*
 * On each frame, compares where m_rotation faces with where the target lies, separately in the
 * horizontal and the vertical plane, and turns by a share of whatever exceeds a bound. The bounds
 * are derived once, in onStarted, so a later change of the field of view does not move them.
 * Inside the bounds nothing turns.
 */
#include "zelnor/camera/PutInOnCamera.h"

#include "engine/core/Clock.h"
#include "zelnor/common/Logx.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(PutInOnCamera);

void PutInOnCamera::describe(Fields<PutInOnCamera>& f) {
    f("m_type", &PutInOnCamera::m_type)("m_camera", &PutInOnCamera::m_camera);
    f("m_rotation", &PutInOnCamera::m_rotation)("m_target", &PutInOnCamera::m_target);
    f("m_fovScrollBound", &PutInOnCamera::m_fovScrollBound)("m_moveAccel", &PutInOnCamera::m_moveAccel);
}

void PutInOnCamera::onStarted() {
    Logx::assertTrue(static_cast<bool>(m_camera), "camera is null");
    if (!m_camera)
        return;
    const float vertical = m_camera->fieldOfView();
    // Half the view angle times the fraction: a vertical field of view of 60 with 0.6 gives a
    // bound of 18 degrees.
    m_bound = Vec2(GraphicHelper::getHorizontalFov(*m_camera, vertical), vertical) * 0.5f * m_fovScrollBound;
}

void PutInOnCamera::onFrame() {
    if (!m_target)
        return;
    const Vec3 forward = m_rotation->forward();
    const Vec3 d = m_target->position() - m_rotation->position();
    Vec3 euler = m_rotation->eulerAngles();
    if (m_type != eType::Height)
        euler.y += turnToward({forward.x, forward.z}, {d.x, d.z}, m_bound.x);
    if (m_type != eType::Width)
        euler.x += turnToward({forward.z, forward.y}, {d.z, d.y}, m_bound.y);
    m_rotation->setEulerAngles(euler);
}

float PutInOnCamera::turnToward(Vec2 forward, Vec2 direction, float bound) const {
    const float cross = forward.x * direction.y - forward.y * direction.x;
    // atan2 of cross and dot gives the angle without normalizing either vector. An angle of 25
    // with a bound of 18 leaves an excess of 7.
    const float excess = std::max(0.f, glm::degrees(std::atan2(std::abs(cross), glm::dot(forward, direction))) - bound);
    // An excess of 7 at 0.02 seconds and an m_moveAccel of 10 turns 1.4 degrees, so the turn slows
    // as the target nears the bound.
    return (cross > 0 ? -excess : excess) * service<Clock>().smoothDeltaTime() * m_moveAccel;
}

} // namespace Zelnor
