#pragma once

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {

// A part of a texture, with the size and origin it is drawn with.
struct Sprite {
    // A baked sprite, by its path under the assets: "Art/UI/Panel".
    static Asset<Sprite> load(const std::string& path);

    std::string name;
    std::shared_ptr<const Texture> texture;
    // In texture pixels, y down.
    Rect area;
    // The origin, as a fraction of the size from the bottom left.
    Vec2 pivot{0.5f};
    // The edges that a nine-slice does not stretch, in texture pixels: left, top, right, bottom.
    Vec4 border{0};
    // Per world unit for world art, per reference pixel for UI art.
    float pixelsPerUnit = 160;

    Vec2 size() const { return area.size() / pixelsPerUnit; }
    // Around the origin, y up.
    Rect bounds() const { return {-size() * pivot, size() * (1.f - pivot)}; }
    // The texture coordinates of a point given as a fraction from the bottom left.
    Vec2 uvAt(Vec2 fraction) const { return area.at({fraction.x, 1 - fraction.y}) / Vec2(texture->size()); }
};

} // namespace Engine
