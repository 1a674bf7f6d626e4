#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace Engine {

// The top of a tree of UI, which is drawn and hit in the order of the tree. A screen canvas covers its camera's view,
// over the world; one that is in the world lies where it is put, and is sorted like a sprite.
class Canvas : public Drawable {
public:
    static constexpr Vec2 referenceSize{1280, 800};
    // Between the scale of the world's art and the UI's.
    static constexpr float unitsPerWorldUnit = 80;

    static void describe(Fields<Canvas>& f);
    // Makes every live canvas follow its camera and the window.
    static void fitAll();

    // The `camera` field, else the camera tagged "UICamera", else the main one. Null when there is none.
    Ref<Camera> viewer() const;
    void fit() { fitTo(viewer()); }

    bool isGroup() const override { return true; }
    bool isOverWorld() const override { return !isInWorld; }
    bool isSeenBy(const Camera& other) const override;

    bool isInWorld = false;
    Ref<Camera> camera;
    // 0 keeps the reference width and 1 the reference height. Unset, whichever lets the whole reference fit.
    std::optional<float> match;

private:
    void onEnabled() override;
    void onDisabled() override;
    void fitTo(Ref<Camera> seenBy);
    Vec2 sizeFor(Vec2 pixels) const;
};

// Marks the part of a canvas that nothing of the display hides: on a desktop, all of it.
class SafeArea : public Component {};

} // namespace Engine
