#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

// Fades its object and all below it, switches their controls off, or lets the pointer pass through them.
class UiGroup : public Drawable {
public:
    static void describe(Fields<UiGroup>& f);
    // Whether every enabled group on and above the object is interactable.
    static bool allowsInput(const Object& object);

    void applyState(DrawList& list) const override { list.state.tint.a *= alpha; }

    float alpha = 1;
    bool isInteractable = true;
    bool blocksHits = true;
};

// Clips its object and all below it to its rect, for drawing and for hits.
class UiMask : public Drawable {
public:
    void applyState(DrawList& list) const override;

private:
    void onCreated() override { object().addRect(); }
};

} // namespace Engine
