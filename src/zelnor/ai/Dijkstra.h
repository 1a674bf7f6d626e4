#pragma once

#include "zelnor/ai/DijkstraPathTable.h"

#include <map>

namespace Zelnor {

// Computes a map's path table from its roads, when the map is made.
class Dijkstra {
public:
    // For each point reached, the one before it; the start is its own.
    using Parents = std::unordered_map<int, int>;

    // Empty when `dest` was not reached.
    static std::vector<int> calcPathFromParent(const Parents& parent, int dest);

    explicit Dijkstra(std::vector<int> nodeIds) : m_nodeIds(std::move(nodeIds)) {}

    // One way only. The first weight given stays, and a weight of 0 is no edge.
    void addEdge(int a, int b, float dist) { m_dicAdj.emplace(std::pair(a, b), dist); }
    float getAdjValue(int now, int next) const;

    // Of equally short routes, the one found first.
    std::vector<int> search(int start, int dest) const;
    DijkstraPathTable createPathTable() const;

private:
    Parents findParents(int start) const;

    std::map<std::pair<int, int>, float> m_dicAdj;
    std::vector<int> m_nodeIds;
};

} // namespace Zelnor
