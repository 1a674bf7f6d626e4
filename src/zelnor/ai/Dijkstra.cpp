/*
 * Finds the shortest routes over weighted one-way edges. findParents() settles points from the
 * start outwards, nearest first, and notes for each the point before it; calcPathFromParent()
 * turns those notes into a route. search() does this for one pair, while createPathTable() does it
 * from each point and keeps just the first step towards each destination.
 */
#include "zelnor/ai/Dijkstra.h"

#include "engine/core/Log.h"
#include "zelnor/text/Format.h"
#include "zelnor/value/MathHelper.h"

#include <limits>

namespace Zelnor {
namespace {

struct Visit {
    float distance = std::numeric_limits<float>::max();
    bool isSettled = false;
};

// Ties go to the point that was reached first.
std::optional<int> nearestUnsettled(const OrderedMap<int, Visit>& visits) {
    std::optional<int> nearest;
    float best = Visit().distance;
    for (const auto& [id, visit] : visits)
        if (!visit.isSettled && visit.distance < best) {
            best = visit.distance;
            nearest = id;
        }
    return nearest;
}

} // namespace

std::vector<int> Dijkstra::calcPathFromParent(const Parents& parent, int dest) {
    if (!parent.contains(dest))
        return {};
    std::vector<int> path{dest};
    // The start is its own parent, which ends the walk. The points are gathered from dest
    // backwards, hence the reverse.
    while (parent.at(path.back()) != path.back())
        path.push_back(parent.at(path.back()));
    std::ranges::reverse(path);
    return path;
}

float Dijkstra::getAdjValue(int now, int next) const {
    const auto found = m_dicAdj.find({now, next});
    return found == m_dicAdj.end() ? 0 : found->second;
}

std::vector<int> Dijkstra::search(int start, int dest) const {
    Log::info(formatText("search {0} -> {1}", start, dest));
    return calcPathFromParent(findParents(start), dest);
}

DijkstraPathTable Dijkstra::createPathTable() const {
    DijkstraPathTable table;
    table.initialize(m_nodeIds);
    for (const int start : m_nodeIds) {
        const Parents parent = findParents(start);
        // For the route 1, 4, 7 the table gets 4 as the step from 1 towards 7. A point's route to
        // itself has one entry and an unreachable one has none, so neither is stored.
        for (const int dest : m_nodeIds)
            if (const std::vector<int> route = calcPathFromParent(parent, dest); route.size() > 1)
                table.setValue(start, dest, route[1]);
    }
    return table;
}

Dijkstra::Parents Dijkstra::findParents(int start) const {
    Parents parent{{start, start}};
    OrderedMap<int, Visit> visits;
    visits[start].distance = 0;
    while (const std::optional<int> now = nearestUnsettled(visits)) {
        visits[*now].isSettled = true;
        const float distance = visits[*now].distance;
        for (const int next : m_nodeIds) {
            const float weight = getAdjValue(*now, next);
            if (MathHelper::isZero(weight))
                continue;
            // With edges 1 to 2 of 5, 1 to 3 of 2 and 3 to 2 of 1, point 2 first gets 5 from 1,
            // and then 3 by way of 3. A settled point is not looked at again, which is right only
            // while no weight is negative.
            if (Visit& visit = visits[next]; !visit.isSettled && visit.distance > distance + weight) {
                visit.distance = distance + weight;
                parent[next] = *now;
            }
        }
    }
    return parent;
}

} // namespace Zelnor
