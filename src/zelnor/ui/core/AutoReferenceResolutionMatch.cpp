/*
 * Sets the canvas's match to 1 or 0 by comparing the screen's aspect with that of the reference
 * size.
 */
#include "zelnor/ui/core/AutoReferenceResolutionMatch.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Zelnor {

REGISTER_COMPONENT(AutoReferenceResolutionMatch);

void AutoReferenceResolutionMatch::match() {
    constexpr float referenceAspect = Canvas::referenceSize.x / Canvas::referenceSize.y;
    // An aspect equal to the reference gives 0.
    object().get<Canvas>()->match = service<Screen>().aspect() > referenceAspect ? 1 : 0;
}

} // namespace Zelnor
