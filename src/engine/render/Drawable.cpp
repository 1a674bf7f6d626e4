#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"

namespace Engine {

REGISTER_COMPONENT(SortGroup);

bool Drawable::isSeenBy(const Camera& camera) const {
    return object().isInMask(camera.cullingMask);
}

} // namespace Engine
