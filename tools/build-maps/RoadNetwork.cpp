/*
 * Builds the road graph and writes it into the map data. Each added road becomes a fine curve for
 * drawing and measuring, and a chain of linked nodes for walking. Later roads join existing nodes,
 * and a road that would close a circle is refused, which the recursive search in leadsTo relies on
 * to end. When all roads are in, writeTo exports the nodes with their lanes and a table of
 * shortest routes.
 */
#include "build-maps/RoadNetwork.h"

#include "zelnor/ai/Dijkstra.h"

namespace BuildMaps {
namespace {

using Zelnor::SVector2;

constexpr float wayPointStep = 1.5f;
constexpr float curveStep = 0.2f;
// Feet stay this far from the centre line, well inside the drawn edge.
constexpr float laneReach = 0.75f;
constexpr int rallySteps = 3;

} // namespace

void RoadNetwork::add(Line points) {
    if (points.size() < 2)
        fail("a road needs at least two points");
    const bool isMain = isEmpty();
    // For a later road, 0 means that it starts away from the others, and a spawn id is handed out
    // further down.
    int startId = isMain ? nestId : wayPointAt(points.front());
    const int endId = isMain ? keepId : wayPointAt(points.back());
    if (endId == 0)
        fail("the road does not end on an earlier road");
    if (!isMain) {
        // If the end already leads to the start, the new road would close a circle. This also
        // catches a road that starts and ends at the same way point.
        if (startId != 0 && leadsTo(endId, startId))
            fail("the road runs away from the keep");
        // Ends snap to the way points they join, so that the curve meets the earlier road exactly.
        points.front() = startId != 0 ? m_nodes.at(startId).position : points.front();
        points.back() = m_nodes.at(endId).position;
    }

    Line curve = resampled(curveThrough(points), curveStep);
    const Line stops = resampled(curve, wayPointStep);
    // The main road needs 3 + 3 = 6 stops: nest, spawn, three way points and keep. Three steps
    // from either castle then end on a way point, not on the spawn. A later road needs one stop of
    // its own between its ends.
    if (std::ssize(stops) < (isMain ? rallySteps + 3 : 3))
        fail("the road is too short");
    // Such a road adds nothing to see or to walk, and each copy would add its own way points to the table of routes
    // between every two of them.
    if (!isMain &&
        std::all_of(stops.begin() + 1, stops.end() - 1, [&](Vec2 stop) { return distanceTo(stop) < width / 2; }))
        fail("the road runs along earlier roads all the way");
    // Must come after the test above, since the road would otherwise be measured against itself.
    m_curves.push_back(std::move(curve));
    if (startId == 0) {
        startId = m_nextSpawnId++;
        m_burrows.push_back(points.front());
    }
    int previous = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The main road starts at the nest, so its first spawn point is the second stop. It is not
        // added to the burrows.
        const bool isSpawn = isMain && i == 1;
        const int id = i == 0 ? startId : i + 1 == stops.size() ? endId : isSpawn ? m_nextSpawnId++ : m_nextWayId++;
        // A shared way point exists already and keeps its position and its left vector. Just the
        // new links are added to it.
        m_nodes.try_emplace(id, Node{stops[i], leftAt(stops, i)});
        if (previous != 0) {
            m_nodes[previous].nextIds.push_back(id);
            m_nodes[id].prevIds.push_back(previous);
        }
        previous = id;
    }
}

int RoadNetwork::wayPointAt(Vec2 point) const {
    int nearest = 0;
    float least = width / 2;
    // Castles and spawn points have ids below firstWayId and are passed over, so roads cannot join
    // there.
    for (const auto& [id, node] : m_nodes)
        if (const float distance = glm::distance(node.position, point); id >= firstWayId && distance < least) {
            nearest = id;
            least = distance;
        }
    return nearest;
}

bool RoadNetwork::leadsTo(int from, int to) const {
    return from == to || std::ranges::any_of(m_nodes.at(from).nextIds, [&](int next) { return leadsTo(next, to); });
}

float RoadNetwork::distanceTo(const Rect& box) const {
    float least = std::numeric_limits<float>::max();
    for (const Line& curve : m_curves)
        for (const Vec2& point : curve)
            least = std::min(least, BuildMaps::distanceTo(box, point));
    return least;
}

void RoadNetwork::writeTo(Game::MapData& map) const {
    Game::MapPointData& points = map.m_mapPointData;
    const auto append = [&]<class P>(Game::PointList<P>& list, int id) -> P& {
        const Node& node = m_nodes.at(id);
        P& point = *list.emplace_back(std::make_shared<P>());
        point.id = id;
        point.p = SVector2(node.position);
        point.leftP = SVector2(node.position + node.left * laneReach);
        point.rightP = SVector2(node.position - node.left * laneReach);
        point.nextIds = node.nextIds;
        point.prevIds = node.prevIds;
        return point;
    };
    for (const int id : {keepId, nestId}) {
        Game::CastlePointData& castle = append(points.castlePointDatas, id);
        castle.isMonster = id == nestId;
        int rally = id;
        // Where roads meet, front() is the link of the main road, because its links were added
        // first. The minimum length checked in add() guarantees the three steps.
        for (int i = 0; i < rallySteps; ++i)
            rally = (castle.isMonster ? m_nodes.at(rally).nextIds : m_nodes.at(rally).prevIds).front();
        castle.rp = SVector2(m_nodes.at(rally).position);
    }
    for (int id = firstSpawnId; id < m_nextSpawnId; ++id)
        append(points.spawnPointDatas, id);
    for (int id = firstWayId; id < m_nextWayId; ++id)
        append(points.wayPointDatas, id);
    points.roadWidth = width;
    map.m_dijkstraPathTable = pathTable();
}

Zelnor::DijkstraPathTable RoadNetwork::pathTable() const {
    std::vector<int> ids;
    for (const auto& [id, node] : m_nodes)
        ids.push_back(id);
    Zelnor::Dijkstra routes(ids);
    for (const auto& [id, node] : m_nodes)
        for (const int next : node.nextIds) {
            const float length = glm::distance(node.position, m_nodes.at(next).position);
            // Edges go both ways, so that the table also holds routes against the direction of the
            // road.
            routes.addEdge(id, next, length);
            routes.addEdge(next, id, length);
        }
    return routes.createPathTable();
}

} // namespace BuildMaps
