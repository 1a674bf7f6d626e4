/*
 * Answers routes between way points by chaining lookups in a square table of next hops, with rows
 * for starts and columns for destinations, both numbered by a point's place in m_nodeIds.
 * initialize() fills the table with zeros and indexes the ids through setGameStatus(), which also
 * serves a table that was read in. search() then asks for one hop after another and gathers them
 * in a Result.
 */
#include "zelnor/ai/DijkstraPathTable.h"

#include "engine/core/Error.h"

namespace Zelnor {

void DijkstraPathTable::Result::addPath(int p) {
    m_path.push_back(p);
    m_pathHash.insert(p);
}

int DijkstraPathTable::Result::takeAt(int index) {
    // Comes before the index is used, because popLast() passes -1 for an empty path.
    if (m_path.empty())
        return 0;
    const int point = m_path[index];
    m_path.erase(m_path.begin() + index);
    m_pathHash.erase(point);
    return point;
}

void DijkstraPathTable::initialize(std::vector<int> nodeIds) {
    m_nodeIds = std::move(nodeIds);
    m_starts.assign(m_nodeIds.size(), {std::vector<int>(m_nodeIds.size())});
    setGameStatus();
}

void DijkstraPathTable::setGameStatus() {
    std::unordered_map<int, int> indices;
    // Ids 7, 3, 9 become 7 to 0, 3 to 1 and 9 to 2. A repeat throws before m_dicNodeIds is
    // touched, so an earlier index survives.
    for (const int id : m_nodeIds)
        if (!indices.emplace(id, static_cast<int>(indices.size())).second)
            fail("point {} is in the path table twice", id);
    m_dicNodeIds = std::move(indices);
}

int DijkstraPathTable::findIndex(int id) const {
    if (m_dicNodeIds) {
        const auto found = m_dicNodeIds->find(id);
        return found == m_dicNodeIds->end() ? 0 : found->second;
    }
    const auto found = std::ranges::find(m_nodeIds, id);
    if (found == m_nodeIds.end())
        fail("point {} is not in the path table", id);
    return static_cast<int>(found - m_nodeIds.begin());
}

DijkstraPathTable::Result DijkstraPathTable::search(int start, int dest, Vec3 startPosition, Vec3 destPosition,
                                                    int destPoint) const {
    Result startAlone(startPosition, destPosition, destPoint);
    startAlone.addPath(start);
    Result route = startAlone;
    int point = start;
    // More hops than there are points can only go round in a circle.
    for (std::size_t hops = 0; point != dest; ++hops) {
        // With 3 points, hops 0 to 2 may look up the table, and a fourth counts as no route.
        point = hops < m_nodeIds.size() ? getValue(point, dest) : 0;
        if (point == 0)
            return startAlone;
        route.addPath(point);
    }
    return route;
}

} // namespace Zelnor
