/*
 * Searches a grid with A*. initialize() wraps the caller's nodes in PathNode records that carry
 * costs and coordinates, and search() works on these records. Reached cells wait both in
 * m_OpenSet, which answers membership by coordinates, and in m_OrderedOpenSet, which yields the
 * lowest F; the two must be changed together. A popped cell moves to m_ClosedSet and its
 * neighbours go through reach(), which notes in m_CameFrom where the cheapest known way came from.
 * Once the end is popped, ReconstructPath() follows those notes back to the start.
 */
#pragma once

#include "engine/core/NoCopy.h"
#include "zelnor/ai/OpenCloseMap.h"
#include "zelnor/ai/PriorityQueue.h"
#include "zelnor/value/Vectors.h"

#include <numbers>

namespace Zelnor {

// A cell of the grid that SpatialAStar searches.
template <class TUserContext>
class IPathNode {
public:
    virtual ~IPathNode() = default;

    virtual bool IsWalkable(const TUserContext& inContext) const = 0;
    virtual int getType() const = 0;
    virtual void setType(int type) = 0;
};

// Finds shortest routes over a grid of the caller's nodes, in eight directions; a diagonal step may cut a corner.
// Not reentrant.
template <class TPathNode, class TUserContext>
class SpatialAStar : Engine::NoCopy {
public:
    using NodePtr = std::shared_ptr<TPathNode>;
    using Path = std::vector<NodePtr>;
    // Indexed [x][y].
    template <class T>
    using Grid = std::vector<std::vector<T>>;

    // The finder's own record of a cell.
    class PathNode final : public IPathNode<TUserContext>, public IIndexedObject {
    public:
        // Yields -1, 0 or 1 rather than a difference, which as an int would turn 0.4 into 0 and
        // make different costs look equal.
        static int Compare(const PathNode& x, const PathNode& y) { return (x.F > y.F) - (x.F < y.F); }

        PathNode(int x, int y, NodePtr userContext) : UserContext(std::move(userContext)), X(x), Y(y) {}

        // Asks the caller's node on every call, so a changed type or obstacle counts in the next
        // search without another initialize().
        bool IsWalkable(const TUserContext& inContext) const override { return UserContext->IsWalkable(inContext); }
        int getType() const override { return UserContext->getType(); }
        void setType(int type) override { UserContext->setType(type); }
        int Index() const override { return m_index; }
        void setIndex(int index) override { m_index = index; }

        NodePtr UserContext;
        // The cost from the start, the estimate to the end, and their sum.
        double G = 0;
        double H = 0;
        double F = 0;
        int X;
        int Y;

    private:
        int m_index = -1;
    };

    static constexpr double SQRT_2 = std::numbers::sqrt2;

    virtual ~SpatialAStar() = default;

    // Throws when a cell has no node.
    virtual void initialize(Grid<NodePtr> inGrid) {
        // Filled locally first, so that a throw for a bad column leaves the previous grid in use.
        Grid<PathNode> nodes(inGrid.size());
        for (int x = 0; x < std::ssize(inGrid); ++x) {
            // Columns must be as tall as the first one, because Height() and the bounds checks
            // look at that one alone.
            if (inGrid[x].size() != inGrid[0].size() || std::ranges::count(inGrid[x], nullptr) > 0)
                fail("column {} of the grid lacks a node", x);
            for (int y = 0; y < std::ssize(inGrid[x]); ++y)
                nodes[x].emplace_back(x, y, inGrid[x][y]);
        }
        m_grid = std::move(inGrid);
        m_SearchSpace = std::move(nodes);
        // Has to follow the move into m_grid, from which Width() and Height() take their values.
        m_ClosedSet = m_OpenSet = {Width(), Height()};
    }

    const Grid<NodePtr>& SearchSpace() const { return m_grid; }
    int Width() const { return static_cast<int>(m_grid.size()); }
    int Height() const { return m_grid.empty() ? 0 : static_cast<int>(m_grid[0].size()); }

    // From start to end, both included; nothing when either is off the grid or there is no route.
    std::optional<Path> search(Int2 inStartNode, Int2 inEndNode, const TUserContext& inUserContext) {
        if (!isInside(inStartNode.x, inStartNode.y) || !isInside(inEndNode.x, inEndNode.y))
            return std::nullopt;
        const PathNode& end = m_SearchSpace[inEndNode.x][inEndNode.y];
        // An earlier search may have stopped with cells still open, so its sets are emptied here.
        // The costs in the cells can stay: reach() reads G of a target cell only while that cell
        // is open.
        m_ClosedSet.Clear();
        m_OpenSet.Clear();
        m_OrderedOpenSet.Clear();
        m_CameFrom.assign(Width(), std::vector<const PathNode*>(Height()));

        // The start is opened without asking IsWalkable(), so a route may leave a blocked cell. A
        // different end cell must be walkable to be reached.
        reach(m_SearchSpace[inStartNode.x][inStartNode.y], nullptr, end);
        while (!m_OpenSet.IsEmpty()) {
            PathNode& node = m_OrderedOpenSet.Pop();
            // Tested when the end is popped and not when it is first reached, since a cheaper way
            // to it may turn up while it waits.
            if (&node == &end)
                return ReconstructPath(end);
            // Pop() has already taken the node out of the queue; this brings the open set back in
            // step with it.
            m_OpenSet.Remove(node);
            m_ClosedSet.Add(node);
            // Closed cells are not reopened. That holds while the estimate never drops by more
            // than a step costs, as with the straight-line heuristic().
            for (PathNode* neighbor : StoreNeighborNodes(node))
                if (neighbor && neighbor->IsWalkable(inUserContext) && !m_ClosedSet.Contains(*neighbor))
                    reach(*neighbor, &node, end);
        }
        return std::nullopt;
    }

    // Cells at or beyond Width or Height read as 0 and are not written; negative ones throw.
    int getPathNodeType(int x, int y) const { return isBeyond(x, y) ? 0 : m_grid.at(x).at(y)->getType(); }
    void setPathNodeType(int x, int y, int type) {
        if (!isBeyond(x, y))
            m_grid.at(x).at(y)->setType(type);
    }
    // Both corners included.
    void setPathNodeType(int sx, int sy, int ex, int ey, int type) {
        // The far corner is clipped, so with a width of 10 an `ex` of 50 stops at 9. The near
        // corner is not, and a negative one throws if the clipped area has cells.
        for (int x = sx; x <= std::min(ex, Width() - 1); ++x)
            for (int y = sy; y <= std::min(ey, Height() - 1); ++y)
                setPathNodeType(x, y, type);
    }
    void clearPathNodeTypes() { setPathNodeType(0, 0, Width() - 1, Height() - 1, 0); }

    bool IsWalkable(int x, int y, const TUserContext& inUserContext) const {
        // A negative coordinate passes isBeyond() and makes at() throw. That is logged and
        // answered as not walkable, as is an exception from the node itself.
        try {
            return !isBeyond(x, y) && m_grid.at(x).at(y)->IsWalkable(inUserContext);
        } catch (const std::exception&) {
            Logx::error("Failed IsWalkable {0} {1}", x, y);
            return false;
        }
    }

protected:
    // The straight line is never longer than a route of steps costing 1 and SQRT_2: from 0,0 to
    // 3,4 it gives 5, while three diagonals and one straight step cost about 5.24. An override
    // that overestimates can make search() return a longer route.
    virtual double heuristic(const PathNode& inStart, const PathNode& inEnd) const {
        const double dx = inStart.X - inEnd.X;
        const double dy = inStart.Y - inEnd.Y;
        return std::sqrt(dx * dx + dy * dy);
    }

    virtual double neighborDistance(const PathNode& inStart, const PathNode& inEnd) const {
        // A sum of 1 is a straight step and 2 a diagonal one. The cells must touch, as those from
        // StoreNeighborNodes() do, because two cells apart in a line also sum to 2.
        const int steps = std::abs(inStart.X - inEnd.X) + std::abs(inStart.Y - inEnd.Y);
        if (steps > 2)
            fail("cells {} {} and {} {} are not neighbours", inStart.X, inStart.Y, inEnd.X, inEnd.Y);
        return steps == 2 ? SQRT_2 : steps;
    }

private:
    // Negative values are let through on purpose of the callers that use at(); isInside() is the
    // full check.
    bool isBeyond(int x, int y) const { return x >= Width() || y >= Height(); }
    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && !isBeyond(x, y); }

    // Opens the node, or lowers its cost when coming by `from` is the shorter way.
    void reach(PathNode& node, const PathNode* from, const PathNode& end) {
        const double cost = from ? from->G + neighborDistance(*from, node) : 0;
        const bool isOpen = m_OpenSet.Contains(node);
        // An open cell with G 3 is taken over at cost 2.41, but at 3 it keeps its earlier way.
        if (isOpen && cost >= node.G)
            return;
        m_CameFrom[node.X][node.Y] = from;
        node.G = cost;
        node.H = heuristic(node, end);
        // F must be final before Update() or Push(), as the heap places the node by it.
        node.F = node.G + node.H;
        if (isOpen)
            return m_OrderedOpenSet.Update(node);
        m_OpenSet.Add(node);
        m_OrderedOpenSet.Push(node);
    }

    // Row by row; null off the grid.
    std::array<PathNode*, 8> StoreNeighborNodes(const PathNode& node) {
        // The nine cells around and including the node, less the node itself, fill the eight slots
        // exactly.
        std::array<PathNode*, 8> neighbors{};
        auto next = neighbors.begin();
        for (int y = node.Y - 1; y <= node.Y + 1; ++y)
            for (int x = node.X - 1; x <= node.X + 1; ++x)
                if (x != node.X || y != node.Y)
                    *next++ = isInside(x, y) ? &m_SearchSpace[x][y] : nullptr;
        return neighbors;
    }

    Path ReconstructPath(const PathNode& end) const {
        Path path;
        // Ends at the start, whose entry is null because reach() was given no predecessor. If
        // start and end are the same cell, the path holds that one node.
        for (const PathNode* node = &end; node; node = m_CameFrom[node->X][node->Y])
            path.push_back(node->UserContext);
        std::ranges::reverse(path);
        return path;
    }

    OpenCloseMap<PathNode> m_ClosedSet;
    OpenCloseMap<PathNode> m_OpenSet;
    PriorityQueue<PathNode> m_OrderedOpenSet{&PathNode::Compare};
    Grid<const PathNode*> m_CameFrom;
    // The sets, the queue and m_CameFrom point into these cells, so the columns must not be
    // resized during a search.
    Grid<PathNode> m_SearchSpace;
    Grid<NodePtr> m_grid;
};

} // namespace Zelnor
