#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

// Draws a sprite with its pivot at its object's position.
class SpriteRenderer : public Drawable {
public:
    static void describe(Fields<SpriteRenderer>& f);

    void draw(DrawList& list) override;

    Asset<Sprite> sprite;
    Color color;
    eBlend blend = eBlend::Normal;
};

} // namespace Engine
