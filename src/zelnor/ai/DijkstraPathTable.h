#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Fields.h"

#include <unordered_map>

namespace Zelnor {
using namespace Engine;

// For every pair of way points, the point that follows the first on a shortest route to the second. Id 0 means none.
class DijkstraPathTable {
public:
    struct Destination {
        static void describe(Fields<Destination>& f) { f("values", &Destination::values); }

        std::vector<int> values;
    };

    // A route and a cursor on it. What lies past its ends reads as 0.
    class Result {
    public:
        Result() = default;
        Result(Vec3 startPosition, Vec3 destPosition, int destPoint)
            : m_startPosition(startPosition), m_destPosition(destPosition), m_destPoint(destPoint) {}

        Vec3 startPosition() const { return m_startPosition; }
        Vec3 destPosition() const { return m_destPosition; }
        int destPoint() const { return m_destPoint; }

        int pathCount() const { return static_cast<int>(m_path.size()); }
        // True for the start alone too.
        bool isEmpty() const { return pathCount() < 2; }
        bool hasPath(int p) const { return m_pathHash.contains(p); }
        // Throws outside the path.
        int getPath(int index) const { return m_path.at(index); }
        int peekLast() const { return pointAt(pathCount() - 1); }

        int getCurrent() const { return pointAt(m_currentIndex); }
        int getNext() const { return pointAt(m_currentIndex + 1); }
        bool moveNext() { return ++m_currentIndex < pathCount(); }

        void addPath(int p);
        // Neither moves the cursor.
        int popFirst() { return takeAt(0); }
        int popLast() { return takeAt(pathCount() - 1); }
        // Leaves the cursor and hasPath's answers as they are.
        void setPath(std::vector<int> path) { m_path = std::move(path); }

    private:
        int pointAt(int index) const { return index >= 0 && index < pathCount() ? m_path[index] : 0; }
        int takeAt(int index);

        Vec3 m_startPosition;
        Vec3 m_destPosition;
        int m_destPoint = 0;
        int m_currentIndex = 0;
        std::vector<int> m_path;
        OrderedSet<int> m_pathHash;
    };

    static void describe(Fields<DijkstraPathTable>& f) {
        f("m_nodeIds", &DijkstraPathTable::m_nodeIds)("m_starts", &DijkstraPathTable::m_starts);
    }

    // A table without routes.
    void initialize(std::vector<int> nodeIds);
    // Indexes the ids of a table that has been read. Throws when one is there twice.
    void setGameStatus();

    // An unknown id counts as the first once the ids are indexed, and throws before.
    int findIndex(int id) const;
    int getValue(int start, int dest) const { return m_starts.at(findIndex(start)).values.at(findIndex(dest)); }
    void setValue(int start, int dest, int value) { m_starts.at(findIndex(start)).values.at(findIndex(dest)) = value; }

    // The start alone when the table does not lead to `dest`.
    Result search(int start, int dest, Vec3 startPosition, Vec3 destPosition, int destPoint) const;

private:
    std::vector<int> m_nodeIds;
    std::vector<Destination> m_starts;
    std::optional<std::unordered_map<int, int>> m_dicNodeIds;
};

} // namespace Zelnor
