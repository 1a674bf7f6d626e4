#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiGroup.h"

namespace Engine {

// Something the player operates, which can be switched off. It still takes the presses that it then ignores.
class Control : public Drawable, public PressListener {
public:
    static void describe(Fields<Control>& f) {
        f("isInteractable", &Control::isInteractable)("disabledTint", &Control::disabledTint);
    }

    // Whether it is live and interactable, and so are the groups above it.
    bool acceptsInput() const { return isLive() && isInteractable && UiGroup::allowsInput(object()); }

    // A group does not dim it, or a window would flicker whenever it holds input back.
    void applyState(DrawList& list) const override {
        if (!isInteractable)
            list.state.tint = list.state.tint * disabledTint;
    }

    bool isInteractable = true;
    Color disabledTint{0.7f, 0.7f, 0.7f};
};

} // namespace Engine
