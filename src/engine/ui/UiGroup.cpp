/*
 * Switches input off for whole branches of the object tree and narrows the drawing clip to a rect.
 */
#include "engine/ui/UiGroup.h"

#include "engine/scene/UiRect.h"

namespace Engine {

REGISTER_COMPONENT(UiGroup);
REGISTER_COMPONENT(UiMask);

void UiGroup::describe(Fields<UiGroup>& f) {
    f("alpha", &UiGroup::alpha)("isInteractable", &UiGroup::isInteractable)("blocksHits", &UiGroup::blocksHits);
}

// One enabled, non-interactable group anywhere up to the root is enough to refuse.
bool UiGroup::allowsInput(const Object& object) {
    if (const auto group = object.get<UiGroup>(); group && group->isEnabled() && !group->isInteractable)
        return false;
    return !object.parent() || allowsInput(*object.parent());
}

void UiMask::applyState(DrawList& list) const {
    // Intersecting means a nested mask can shrink the clip but never widen it.
    list.state.clip = list.state.clip.intersection(list.toPixels(object().localToWorld(), object().rect().bounds()));
}

} // namespace Engine
