#pragma once

#include "build-maps/RoadNetwork.h"
#include "build-maps/Theme.h"
#include "engine/core/Random.h"
#include "engine/render/world/DecalMap.h"

namespace BuildMaps {

// The scenery of one map. Roads and buildings come first, then what is placed by hand, then what is scattered.
class Landscape {
public:
    Landscape(const RoadNetwork& roads, Rect bounds, Rect field, int seed)
        : m_roads(roads), m_bounds(bounds), m_field(field), m_random(seed) {}

    // Keeps solids out of the box.
    void reserve(const Rect& box) { m_reserved.push_back(box); }
    void blight(Vec2 centre, float radius) { m_blights.emplace_back(centre, radius); }
    // Whether a solid there would keep off the roads and all that is reserved.
    bool hasRoom(const Rect& body) const;

    // Returns the box of its picture without the margins. Only a solid is ever in the way, and only if `isBlocking`.
    Rect place(const Prop& prop, Vec2 position, float scale, bool isBlocking = true);
    void scatter(const Prop& prop, const Scatter& scatter);

    // In drawing order: what stands from back to front, what lies with the first placed on top.
    std::vector<DecalMap::Decal> decals(PropKind kind) const;
    std::vector<DecalMap::Ribbon> ribbons(const std::vector<Stroke>& strokes) const;
    // What walkers go around on the field.
    const std::vector<Rect>& blocks() const { return m_blocks; }

private:
    DecalMap::Decal pick(const Prop& prop, Vec2 position, float scale);
    void add(PropKind kind, const DecalMap::Decal& decal, bool isBlocking);
    bool isIn(Zone zone, Vec2 point) const;
    bool fits(PropKind kind, const DecalMap::Decal& decal, float spacing) const;

    const RoadNetwork& m_roads;
    Rect m_bounds;
    Rect m_field;
    Random m_random;
    std::vector<Rect> m_reserved;
    std::vector<Rect> m_handPlaced;
    std::vector<std::pair<Vec2, float>> m_blights;
    std::vector<Rect> m_blocks;
    std::map<PropKind, std::vector<DecalMap::Decal>> m_decals;
};

} // namespace BuildMaps
