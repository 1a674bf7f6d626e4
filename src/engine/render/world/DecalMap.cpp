/*
 * Draws a tile map with ribbons and decals over it, either layer by layer each frame or with the
 * lowest layers flattened into one picture. The first draw that needs the picture paints it
 * through the same drawLayers, reads it back and keeps it; later draws add it and then the
 * remaining decals.
 */
#include "engine/render/world/DecalMap.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

REGISTER_COMPONENT(DecalMap);

void DecalMap::describe(Fields<DecalMap>& f) {
    f("ribbons", &DecalMap::ribbons)("decals", &DecalMap::decals);
    f("flattened", &DecalMap::flattened)("flatDensity", &DecalMap::flatDensity);
}

void DecalMap::Ribbon::describe(Fields<Ribbon>& f) {
    f("sprite", &Ribbon::sprite)("color", &Ribbon::color)("edges", &Ribbon::edges);
}

void DecalMap::Decal::describe(Fields<Decal>& f) {
    f("sprite", &Decal::sprite)("color", &Decal::color)("position", &Decal::position)("scale", &Decal::scale);
}

void DecalMap::validate() {
    TileMap::validate();
    const auto lacksSprite = [](const auto& picture) { return !picture.sprite; };
    if (std::ranges::any_of(ribbons, lacksSprite) || std::ranges::any_of(decals, lacksSprite))
        fail("every ribbon and decal needs a sprite");
    if (flattened < 0 || flattened > std::ssize(decals))
        fail("{} decals cannot be flattened out of {}", flattened, decals.size());
    // flatPicture divides by the area and sizes its canvas by the density.
    if (flattened > 0 && (flatDensity <= 0 || area.x <= 0 || area.y <= 0))
        fail("a flattened map needs an area and a density above 0");
}

void DecalMap::draw(DrawList& list) {
    if (flattened == 0) {
        drawLayers(list, decals.size());
        return;
    }
    // Made once, so later changes to the flattened layers do not show, while a change of colour
    // does.
    if (!m_flat.texture)
        m_flat = flatPicture();
    list.addSprite(m_flat, object().localToWorld(), {origin, origin + area}, color);
    for (auto decal = decals.begin() + flattened; decal != decals.end(); ++decal)
        drawDecal(list, *decal);
}

void DecalMap::drawLayers(DrawList& list, std::size_t decalCount) {
    TileMap::draw(list);
    for (const Ribbon& ribbon : ribbons)
        drawRibbon(list, ribbon);
    for (std::size_t i = 0; i < decalCount; ++i)
        drawDecal(list, decals[i]);
}

void DecalMap::drawDecal(DrawList& list, const Decal& decal) const {
    const Rect bounds = decal.sprite->bounds();
    // Scaled about the pivot: bounds from -1 to 1 at position 5 with scale 2 reach from 3 to 7.
    const Rect place{decal.position + bounds.min * decal.scale, decal.position + bounds.max * decal.scale};
    list.addSprite(*decal.sprite, object().localToWorld(), place, decal.color * color);
}

Sprite DecalMap::flatPicture() {
    // Rounded up to whole pixels: 3.3 units at density 16 make 53. The scale below is taken from
    // the rounded size, so the picture still spans the area exactly.
    const IVec2 size = glm::max(IVec2(glm::ceil(area * flatDensity)), IVec2(1));
    // The area's top left is the picture's first pixel, and y runs down.
    const Vec2 pixelsPerUnit = Vec2(size) / area;
    const Mat4 areaToPixels = glm::translate(glm::scale(Mat4(1), Vec3(pixelsPerUnit.x, -pixelsPerUnit.y, 1)),
                                             Vec3(-origin.x, -origin.y - area.y, 0));
    DrawList paint;
    // The layers are added with the object's matrix, which the inverse cancels, so the picture
    // does not depend on where the object stands.
    paint.setView(areaToPixels * glm::inverse(object().localToWorld()), size);
    // The layers multiply by the map's colour, and draw() tints the finished picture with it;
    // white here keeps it from counting twice.
    const Color tint = std::exchange(color, Color{1, 1, 1, 1});
    drawLayers(paint, flattened);
    color = tint;

    const Texture canvas(size);
    service<Graphics>().clear(&canvas, {0, 0, 0, 0});
    service<Graphics>().draw(&canvas, paint);
    // Read back, because a frame that draws from a camera's target takes longer than one that draws from a picture.
    const auto picture = std::make_shared<Texture>(service<Graphics>().read(&canvas));
    return {.name = object().path(), .texture = picture, .area = {{0, 0}, size}, .pixelsPerUnit = pixelsPerUnit.x};
}

void DecalMap::drawRibbon(DrawList& list, const Ribbon& ribbon) {
    const std::array uvs{ribbon.sprite->uvAt({0, 0.5f}), ribbon.sprite->uvAt({1, 0.5f})};
    m_corners.clear();
    m_indices.clear();
    // Each edge point after the second closes a triangle with the two before it: four points give
    // 0 1 2 and 1 2 3.
    for (int i = 0; i < std::ssize(ribbon.edges); ++i) {
        m_corners.push_back({ribbon.edges[i], uvs[i % 2], ribbon.color * color});
        if (i >= 2)
            m_indices.insert(m_indices.end(), {i - 2, i - 1, i});
    }
    list.addMesh(ribbon.sprite->texture, object().localToWorld(), m_corners, m_indices);
}

} // namespace Engine
