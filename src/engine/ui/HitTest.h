#pragma once

#include "engine/render/Camera.h"

#include <optional>

namespace Engine {

struct UiHit {
    Ref<Object> object;
    // The one it is seen through.
    Ref<Camera> camera;
};

// Every UI object that takes hits at a screen position, the top-most first.
std::vector<UiHit> uiHitsAt(Vec2 screen);

// The point of an object's x/y plane that a camera shows at a screen position. None when the plane is seen edge-on or
// is scaled to nothing.
std::optional<Vec2> screenToLocal(const Camera& camera, const Object& object, Vec2 screen);

} // namespace Engine
