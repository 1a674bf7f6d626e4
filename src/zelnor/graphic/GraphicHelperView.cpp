#include "engine/input/Input.h"
#include "engine/picking/Picking.h"
#include "engine/render/Screen.h"
#include "engine/ui/HitTest.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Zelnor::GraphicHelper {

namespace {

Vec2 pointerPosition() {
    return service<Input>().pointerPosition();
}

bool takePoint(const std::optional<RayHit>& hit, Vec3& point) {
    point = hit ? hit->point : Vec3(0);
    return hit.has_value();
}

int maskOf(std::string_view layerName) {
    return getLayerMask({enumInfo<eLayer>().parse(layerName)});
}

} // namespace

Vec2 worldToCanvasPosition(const Camera& camera, const UiRect& rtCanvas, const UiRect& rtSafeArea, Vec3 worldPosition) {
    const Vec3 viewport = camera.worldToViewport(worldPosition);
    Vec2 position = (Vec2(viewport) - rtCanvas.pivot()) * rtCanvas.size();
    setSafeAreaOffset(rtCanvas, rtSafeArea, position);
    return viewport.z < 0 ? position * -5.f : position;
}

void worldToCanvasPosition(const Camera& camera, const UiRect& rtCanvas, const UiRect& rtSafeArea, Vec3 worldPosition,
                           UiRect& setObject) {
    setObject.setAnchoredPosition(worldToCanvasPosition(camera, rtCanvas, rtSafeArea, worldPosition));
}

void setSafeAreaOffset(const UiRect& rtCanvas, const UiRect& rtSafeArea, Vec2& screenPoint) {
    const Vec2 half = (rtCanvas.size() - rtSafeArea.size()) * 0.5f;
    for (const int axis : {0, 1}) {
        if (rtSafeArea.anchorMax()[axis] < 1)
            screenPoint[axis] += half[axis];
        if (rtSafeArea.anchorMin()[axis] > 0)
            screenPoint[axis] -= half[axis];
    }
}

Vec3 screenToCanvasPosition(const UiRect& rtCanvas, Vec2 screenPosition) {
    return viewportToCanvasPosition(rtCanvas, screenPosition / Vec2(service<Screen>().size));
}

Vec3 viewportToCanvasPosition(const UiRect& rtCanvas, Vec2 viewportPosition) {
    return {(viewportPosition - 0.5f) * rtCanvas.size(), 0};
}

void fitAspectRatioWithScreen(UiRect& rt) {
    rt.setSize({rt.size().y * service<Screen>().aspect(), rt.size().y});
}

bool isPointerOverObject() {
    return !uiHitsAt(pointerPosition()).empty();
}

Ref<Object> getIsPointerOverUI(Vec2 pointer) {
    for (const UiHit& hit : uiHitsAt(pointer))
        if (hit.object->layer() == toInt(eLayer::UI))
            return hit.object;
    return {};
}

bool isPointerOverUI(Vec2 pointer) {
    return static_cast<bool>(getIsPointerOverUI(pointer));
}

Ref<Object> findMousePickingObject() {
    const Ref<Camera> camera = Camera::main();
    const Ref<Collider> picked = camera ? pickAt(camera->screenToWorld({pointerPosition(), 0})) : nullptr;
    return picked ? &picked->object() : nullptr;
}

bool getPickingPoint(const Camera& camera, Collider& collider, Vec3& point) {
    return takePoint(castRay(rayThrough(camera, pointerPosition()), collider), point);
}

bool getPickingPoint(const Camera& camera, int layerMask, std::string_view tag, Vec3& point) {
    auto hit = castRay(rayThrough(camera, pointerPosition()), layerMask);
    if (hit && !tag.empty() && hit->collider->object().tag() != tag)
        hit.reset();
    return takePoint(hit, point);
}

bool isPicking(const Camera& camera, Collider& collider) {
    Vec3 point;
    return getPickingPoint(camera, collider, point);
}

void findHitPoint2D(Vec3 origin, Vec2 direction, float distance, std::string_view compareTag,
                    const std::function<void(bool, Vec3)>& callback) {
    for (const RayHit& hit : castFlatRay(origin, direction, distance))
        if (hit.collider->object().tag() == compareTag)
            return callback(true, {Vec2(hit.point), origin.z});
    callback(false, Vec3(0));
}

bool isInCamera(const Camera& camera, const Object& object) {
    const Vec3 v = camera.worldToViewport(object.position());
    return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

float getHorizontalFov(const Camera& camera, float verticalFov) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(verticalFov) / 2) * camera.aspect()));
}

void addOverlayCameraToStack(Camera& overlayCamera, bool isFirst) {
    auto stack = Camera::all();
    std::erase_if(stack, [&](Ref<Camera> camera) { return !camera->isOverlay || camera.get() == &overlayCamera; });
    stack.insert(isFirst ? stack.begin() : stack.end(), overlayCamera);
    int depth = Camera::main()->depth;
    for (const Ref<Camera>& camera : stack)
        camera->depth = ++depth;
    overlayCamera.isOverlay = true;
    overlayCamera.setEnabled(true);
}

void removeOverlayCameraToStack(Camera& overlayCamera) {
    overlayCamera.setEnabled(false);
}

void turnOnCameraCullingMask(Camera& camera, std::string_view layerName) {
    camera.cullingMask |= maskOf(layerName);
}

void turnOffCameraCullingMask(Camera& camera, std::string_view layerName) {
    camera.cullingMask &= ~maskOf(layerName);
}

void toggleCameraCullingMask(Camera& camera, std::string_view layerName) {
    camera.cullingMask ^= maskOf(layerName);
}

int getLayerMask(const std::vector<int>& layers) {
    int mask = 0;
    for (const int layer : layers)
        mask |= 1 << (layer & 31);
    return mask;
}

} // namespace Zelnor::GraphicHelper
