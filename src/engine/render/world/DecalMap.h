#pragma once

#include "engine/render/world/TileMap.h"

namespace Engine {

// A tile map with freely placed pictures on it, which take its colour: first the ribbons, then the decals, each in the
// order of its list. However many they are, they cost one object and, from one atlas, one draw call.
// What lies at the bottom and never changes may be flattened: drawn once into a picture of its own, which is then drawn
// in its place, so that a frame fills each pixel of it once instead of once a layer.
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

    static void describe(Fields<DecalMap>& f);

    void validate() override;
    void draw(DrawList& list) override;

    std::vector<Ribbon> ribbons;
    std::vector<Decal> decals;
    // The tile, the cells, the ribbons and this many of the first decals are flattened, cut off at the edge of the
    // area. Only for soft art: the picture has `flatDensity` pixels a unit.
    int flattened = 0;
    float flatDensity = 16;

private:
    // The tile, the cells, the ribbons and the first `decalCount` decals.
    void drawLayers(DrawList& list, std::size_t decalCount);
    void drawRibbon(DrawList& list, const Ribbon& ribbon);
    void drawDecal(DrawList& list, const Decal& decal) const;
    // The flattened part, drawn untinted: the colour tints the picture alike, as long as it is opaque.
    Sprite flatPicture();

    Sprite m_flat;
    // Kept to spare each frame the allocations.
    std::vector<DrawList::Corner> m_corners;
    std::vector<int> m_indices;
};

} // namespace Engine
