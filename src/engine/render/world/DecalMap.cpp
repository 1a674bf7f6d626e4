#include "engine/render/world/DecalMap.h"

#include "engine/scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(DecalMap);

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
}

void DecalMap::draw(DrawList& list) {
    TileMap::draw(list);
    for (const Ribbon& ribbon : ribbons)
        drawRibbon(list, ribbon);
    const Mat4& toWorld = object().localToWorld();
    for (const Decal& decal : decals) {
        const Rect bounds = decal.sprite->bounds();
        const Rect place{decal.position + bounds.min * decal.scale, decal.position + bounds.max * decal.scale};
        list.addSprite(*decal.sprite, toWorld, place, decal.color * color);
    }
}

void DecalMap::drawRibbon(DrawList& list, const Ribbon& ribbon) {
    const std::array uvs{ribbon.sprite->uvAt({0, 0.5f}), ribbon.sprite->uvAt({1, 0.5f})};
    m_corners.clear();
    m_indices.clear();
    for (int i = 0; i < std::ssize(ribbon.edges); ++i) {
        m_corners.push_back({ribbon.edges[i], uvs[i % 2], ribbon.color * color});
        if (i >= 2)
            m_indices.insert(m_indices.end(), {i - 2, i - 1, i});
    }
    list.addMesh(ribbon.sprite->texture, object().localToWorld(), m_corners, m_indices);
}

} // namespace Engine
