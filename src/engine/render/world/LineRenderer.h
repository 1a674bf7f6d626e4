#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

// A band of even width through its points, with mitred corners and smooth edges.
class LineRenderer : public Drawable {
public:
    static void describe(Fields<LineRenderer>& f);

    void draw(DrawList& list) override;

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
    // A line that ends where it began is joined there too.
    bool isLoop = false;
    // Whether points and width are in the world's units rather than the object's.
    bool isWorldSpace = false;
    // Stretched from the first point to the last; plain colour without one.
    Asset<Sprite> sprite;
    eBlend blend = eBlend::Normal;
};

} // namespace Engine
