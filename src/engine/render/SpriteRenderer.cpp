/*
 * Adds its sprite to the draw list at its object's place, tinted and blended; without a sprite it
 * draws nothing.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Fields<SpriteRenderer>& f) {
    f("sprite", &SpriteRenderer::sprite)("color", &SpriteRenderer::color)("blend", &SpriteRenderer::blend);
}

void SpriteRenderer::draw(DrawList& list) {
    if (sprite)
        list.addSprite(*sprite, object().localToWorld(), sprite->bounds(), color, blend);
}

} // namespace Engine
