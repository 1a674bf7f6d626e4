/*
 * Tests drawables against a camera's mask and passes a group's tint, multiplied, and flash, the
 * stronger winning, to the list's state.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"

namespace Engine {

REGISTER_COMPONENT(SortGroup);

bool Drawable::isSeenBy(const Camera& camera) const {
    return object().isInMask(camera.cullingMask);
}

void SortGroup::applyState(DrawList& list) const {
    list.state.tint = list.state.tint * tint;
    list.state.flash = std::max(list.state.flash, flash);
}

} // namespace Engine
