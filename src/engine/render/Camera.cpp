/*
 * Converts between world, viewport and pixel space for orthographic cameras, and keeps a list of
 * the enabled ones. Cameras join the list in onEnabled and leave it in onDisabled; withTag and all
 * read it. The conversions rest on the object's position and rotation, on orthographicSize, and on
 * the pixel size of the target or, without one, the screen.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {
namespace {

struct LiveCameras {
    std::vector<Ref<Camera>> list;
};

} // namespace

REGISTER_COMPONENT(Camera);

void Camera::describe(Fields<Camera>& f) {
    f("orthographicSize", &Camera::orthographicSize)("depth", &Camera::depth)("cullingMask", &Camera::cullingMask);
    f("isOverlay", &Camera::isOverlay)("background", &Camera::background);
}

Ref<Camera> Camera::withTag(std::string_view tag) {
    for (const Ref<Camera>& camera : service<LiveCameras>().list)
        if (camera->object().tag() == tag)
            return camera;
    return {};
}

std::vector<Ref<Camera>> Camera::all() {
    auto cameras = service<LiveCameras>().list;
    // Sorts a copy; being stable, it leaves cameras of equal depth in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::onEnabled() {
    service<LiveCameras>().list.emplace_back(this);
}

void Camera::onDisabled() {
    std::erase(service<LiveCameras>().list, Ref(this));
}

IVec2 Camera::pixelSize() const {
    return target ? target->size() : service<Screen>().size;
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

float Camera::fieldOfView() const {
    // Ten units from the origin's plane, a half height of 5 gives 2 * atan(5 / 10), about 53
    // degrees.
    return 2 * glm::degrees(std::atan2(orthographicSize, std::abs(worldToViewport({}).z)));
}

void Camera::setFieldOfView(float degrees) {
    // This z does not depend on orthographicSize, so the old size has no influence on the new one.
    orthographicSize = std::abs(worldToViewport({}).z) * std::tan(glm::radians(degrees / 2));
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (world - object().position());
    return {Vec2(seen) / viewSize() + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 viewport) const {
    return object().position() + object().rotation() * Vec3((Vec2(viewport) - 0.5f) * viewSize(), viewport.z);
}

Mat4 Camera::worldToPixels() const {
    const Vec2 size = pixelSize();
    const float scale = size.y / (2 * orthographicSize);
    // At 1280 by 720 and a size of 5 the scale is 720 / 10 = 72 pixels a unit, so a point one unit
    // above the centre lands at y = 360 - 72 = 288.
    const Mat4 project = glm::scale(glm::translate(Mat4(1), Vec3(size * 0.5f, 0)), Vec3(scale, -scale, 1));
    return glm::translate(project * glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

} // namespace Engine
