#pragma once

#include "build-maps/Geometry.h"
#include "game/map/MapData.h"

#include <map>

namespace BuildMaps {

// The roads of a map: the curves that are drawn and the linked points that are walked. Every road runs toward the keep.
class RoadNetwork {
public:
    static constexpr int keepId = 1;
    static constexpr int nestId = 2;
    static constexpr int firstSpawnId = 101;
    static constexpr int firstWayId = 1001;
    static constexpr float width = 2.2f;

    // The first road leads from the nest to the keep. A later one ends on an earlier road, and starts on one too or
    // else at a new spawn point, and leaves the earlier roads between. Throws when it does not, or closes a circle.
    void add(Line points);

    bool isEmpty() const { return m_nodes.empty(); }
    Vec2 nest() const { return m_curves.front().front(); }
    Vec2 keep() const { return m_curves.front().back(); }
    // The spawn points that are not at the nest.
    const Line& burrows() const { return m_burrows; }
    const std::vector<Line>& curves() const { return m_curves; }
    // From the nearest centre line.
    float distanceTo(const Rect& box) const;
    float distanceTo(Vec2 point) const { return distanceTo(Rect{point, point}); }

    // The castle, spawn and way points, and the next-hop table.
    void writeTo(Game::MapData& map) const;

private:
    struct Node {
        Vec2 position;
        Vec2 left;
        std::vector<int> nextIds;
        std::vector<int> prevIds;
    };

    // 0 when the point is not on a road.
    int wayPointAt(Vec2 point) const;
    bool leadsTo(int from, int to) const;
    Zelnor::DijkstraPathTable pathTable() const;

    std::map<int, Node> m_nodes;
    std::vector<Line> m_curves;
    Line m_burrows;
    int m_nextSpawnId = firstSpawnId;
    int m_nextWayId = firstWayId;
};

} // namespace BuildMaps
