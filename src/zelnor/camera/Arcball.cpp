/*
 * Turns touches into a wanted yaw, pitch and distance, and eases the camera towards them in the
 * late frame. updateTouches() changes only the wanted values; onLateFrame() then moves the
 * rotation and the local z part of the way. initialize() and setRotation() skip the easing where
 * they apply a rotation directly.
 */
#include "zelnor/camera/Arcball.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(Arcball);

void Arcball::Option::describe(Fields<Option>& f) {
    f("rotationSensitivity", &Option::rotationSensitivity)("rotationDampening", &Option::rotationDampening);
    f("zoomSensitvity", &Option::zoomSensitvity)("zoomDampening", &Option::zoomDampening);
}

void Arcball::describe(Fields<Arcball>& f) {
    f("m_rotation", &Arcball::m_rotation)("m_option", &Arcball::m_option)("m_freeze", &Arcball::m_freeze);
    f("m_isEnableZoom", &Arcball::m_isEnableZoom)("m_defaultCameraDistance", &Arcball::m_defaultCameraDistance);
    f("m_zoomBound", &Arcball::m_zoomBound)("m_eulerBound", &Arcball::m_eulerBound)("m_euler", &Arcball::m_euler);
}

void Arcball::initialize() {
    m_cameraDistance = m_defaultCameraDistance;
    object().setLocalPosition({0, 0, -m_cameraDistance});
    // In Self mode the object keeps its rotation here and eases to the wanted one in later frames.
    if (m_rotation == eRotation::Parent)
        rotated().setRotation(destRotation());
}

void Arcball::setRotation(const Object& target) {
    toRotation(target);
    rotated().setRotation(destRotation());
}

void Arcball::toRotation(const Object& target) {
    const Vec3 euler = toEuler(lookRotation(rotated().position() - target.position()));
    // Yaw comes first in m_euler. The pitch is brought to -180 to 180, so 350 becomes -10; left at
    // 350, the next drag would clamp it to the upper bound.
    m_euler = {euler.y, std::remainder(euler.x, 360.f)};
}

void Arcball::onLateFrame() {
    if (m_isPause)
        return;
    const float dt = service<Clock>().deltaTime();
    updateTouches(dt);
    // The share of the way to go this frame. At 0.02 s and a dampening of 10 it is 0.2; a long
    // frame is held at 1, so it cannot overshoot.
    const auto part = [dt](float dampening) { return std::clamp(dt * dampening, 0.f, 1.f); };
    rotated().setRotation(glm::slerp(rotated().rotation(), destRotation(), part(m_option.rotationDampening)));
    if (m_isEnableZoom) {
        Vec3 position = object().localPosition();
        position.z = std::lerp(position.z, -m_cameraDistance, part(m_option.zoomDampening));
        object().setLocalPosition(position);
    }
}

void Arcball::updateTouches(float dt) {
    const Input& input = service<Input>();
    if (input.touches().empty() || GraphicHelper::isPointerOverUI(input.pointerPosition())) {
        // Forgetting the finger means that a drag which strays over the UI does not go on until a
        // new touch begins.
        m_touchFingerId = -1;
    } else if (input.touches().size() == 1) {
        const Touch& touch = input.touches().front();
        if (touch.phase == Touch::Phase::Began)
            m_touchFingerId = touch.id;
        else if (touch.id == m_touchFingerId)
            turnBy(-touch.delta * dt * m_option.rotationSensitivity);
    } else if (input.touches().size() == 2) {
        // Scales with the distance: at sensitivity 2, distance 2 and pinch 0.5 the change is -0.6,
        // and the resulting 1.4 is held at the default lower bound of 1.5.
        const float change = m_option.zoomSensitvity * input.pinch() * m_cameraDistance * -0.3f;
        m_cameraDistance = m_zoomBound.clamp(m_cameraDistance + change);
    }
}

void Arcball::turnBy(Vec2 degrees) {
    // The sign differs because one mode turns the camera itself and the other swings it around its
    // parent.
    if (!m_freeze.isHorizonal)
        m_euler.x += m_rotation == eRotation::Self ? degrees.x : -degrees.x;
    // Pitch stops at its bounds, so 65 plus 10 gives 70 by default, while yaw may grow freely.
    if (!m_freeze.isVertical)
        m_euler.y = m_eulerBound.clamp(m_euler.y + degrees.y);
}

} // namespace Zelnor
