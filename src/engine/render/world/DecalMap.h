#pragma once

#include "engine/render/world/TileMap.h"

namespace Engine {

// A tile map with freely placed pictures on it, which take its colour: first the ribbons, then the decals, each in the
// order of its list. However many they are, they cost one object and, from one atlas, one draw call.
class DecalMap : public TileMap {
public:
    // A strip across which the sprite's middle row is stretched.
    struct Ribbon {
        static void describe(Fields<Ribbon>& f);

        Asset<Sprite> sprite;
        Color color;
        // Left, right, left, right, ...
        std::vector<Vec2> edges;
    };
    struct Decal {
        static void describe(Fields<Decal>& f);

        Asset<Sprite> sprite;
        Color color;
        Vec2 position;
        Vec2 scale{1};
    };

    static void describe(Fields<DecalMap>& f) { f("ribbons", &DecalMap::ribbons)("decals", &DecalMap::decals); }

    void validate() override;
    void draw(DrawList& list) override;

    std::vector<Ribbon> ribbons;
    std::vector<Decal> decals;

private:
    void drawRibbon(DrawList& list, const Ribbon& ribbon);

    // Kept to spare each frame the allocations.
    std::vector<DrawList::Corner> m_corners;
    std::vector<int> m_indices;
};

} // namespace Engine
