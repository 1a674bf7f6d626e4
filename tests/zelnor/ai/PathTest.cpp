#include "engine/core/Random.h"
#include "support/EngineTest.h"
#include "zelnor/ai/Dijkstra.h"
#include "zelnor/ai/SpatialAStar.h"

namespace Zelnor {
namespace {

using testing::ElementsAre;
using PathTest = Testing::EngineTest;

std::vector<int> routeOf(const DijkstraPathTable& table, int start, int dest) {
    DijkstraPathTable::Result result = table.search(start, dest, {}, {}, dest);
    std::vector<int> points{result.getCurrent()};
    while (result.moveNext())
        points.push_back(result.getCurrent());
    return points;
}

TEST_F(PathTest, ABuiltTableSurvivesStorageAndGivesShortestRoutes) {
    Dijkstra builder({1, 2, 3, 4, 5});
    for (const auto& [a, b] : {std::pair(1, 3), {1, 2}, {3, 4}, {2, 4}, {4, 1}})
        builder.addEdge(a, b, 1);
    builder.addEdge(1, 4, 3);
    builder.addEdge(1, 4, 1);
    builder.addEdge(4, 5, 0);
    EXPECT_THAT(builder.search(3, 2), ElementsAre(3, 4, 1, 2));

    const std::string json = toJson(builder.createPathTable());
    EXPECT_THAT(json, testing::StartsWith(R"({"m_nodeIds":[1,2,3,4,5],"m_starts":[{"values":[0,2,3,2,0]},)"));
    auto table = fromJson<DijkstraPathTable>(json);
    EXPECT_ANY_THROW(table.findIndex(9));
    table.setGameStatus();
    EXPECT_EQ(table.findIndex(9), 0);
    EXPECT_THAT(routeOf(table, 1, 4), ElementsAre(1, 2, 4));
    EXPECT_THAT(routeOf(table, 5, 5), ElementsAre(5));

    DijkstraPathTable::Result route = table.search(3, 2, {}, {}, 2);
    EXPECT_EQ(route.popFirst(), 3);
    EXPECT_EQ(route.popLast(), 2);
    EXPECT_FALSE(route.hasPath(3));
    EXPECT_EQ(route.getCurrent(), 4);
    EXPECT_TRUE(route.moveNext());
    EXPECT_EQ(route.getNext(), 0);
}

TEST_F(PathTest, AWalkThatCannotArriveAnswersTheStartAlone) {
    DijkstraPathTable table;
    table.initialize({1, 2, 3});
    table.setValue(1, 3, 2);
    EXPECT_THAT(routeOf(table, 1, 3), ElementsAre(1));
    table.setValue(2, 3, 1);
    EXPECT_THAT(routeOf(table, 1, 3), ElementsAre(1));
    EXPECT_THAT(routeOf(DijkstraPathTable(), 1, 3), ElementsAre(1));
    EXPECT_ANY_THROW(table.initialize({1, 2, 1}));
}

// Walkable up to the type that the search is given.
struct Cell : IPathNode<int> {
    explicit Cell(IVec2 place) : place(place) {}
    bool IsWalkable(const int& highest) const override { return type <= highest; }
    int getType() const override { return type; }
    void setType(int value) override { type = value; }

    IVec2 place;
    int type = 0;
};

struct Finder : SpatialAStar<Cell, int> {
    Finder(int width, int height) {
        Grid<NodePtr> grid(width);
        for (int i = 0; i < width * height; ++i)
            grid[i / height].push_back(std::make_shared<Cell>(IVec2(i / height, i % height)));
        initialize(grid);
    }
};

// Relaxes every step until nothing changes.
Finder::Grid<double> plainDistances(const Finder& finder, Int2 start) {
    Finder::Grid<double> best(finder.Width(), std::vector<double>(finder.Height(), INFINITY));
    best[start.x][start.y] = 0;
    for (bool isChanged = true; std::exchange(isChanged, false);)
        for (int x = 0; x < finder.Width(); ++x)
            for (int y = 0; y < finder.Height(); ++y)
                for (int toX = std::max(x - 1, 0); toX <= x + 1; ++toX)
                    for (int toY = std::max(y - 1, 0); toY <= y + 1; ++toY)
                        if (const double cost = best[x][y] + std::hypot(toX - x, toY - y);
                            finder.IsWalkable(toX, toY, 0) && cost < best[toX][toY]) {
                            best[toX][toY] = cost;
                            isChanged = true;
                        }
    return best;
}

TEST_F(PathTest, TheGridFinderAgreesWithAPlainSearchOnRandomGrids) {
    Random random(7);
    int routes = 0;
    int failures = 0;
    for (int round = 0; round < 100; ++round) {
        Finder finder(random.range(1, 30), random.range(1, 30));
        const auto anyCell = [&] { return Int2{random.range(0, finder.Width()), random.range(0, finder.Height())}; };
        for (int walls = random.range(0, finder.Width() * finder.Height()); walls > 0; --walls) {
            const Int2 wall = anyCell();
            finder.setPathNodeType(wall.x, wall.y, 1);
        }
        const Int2 start = anyCell();
        const auto best = plainDistances(finder, start);
        for (int i = 0; i < 20; ++i) {
            const Int2 end = anyCell();
            const auto path = finder.search(start, end, 0);
            ASSERT_EQ(path.has_value(), std::isfinite(best[end.x][end.y]));
            ++(path ? routes : failures);
            if (!path)
                continue;
            ASSERT_EQ(path->front()->place, IVec2(start.x, start.y));
            ASSERT_EQ(path->back()->place, IVec2(end.x, end.y));
            double length = 0;
            for (std::size_t k = 1; k < path->size(); ++k) {
                const IVec2 step = (*path)[k]->place - (*path)[k - 1]->place;
                ASSERT_TRUE((*path)[k]->type == 0 && std::hypot(step.x, step.y) < 1.5);
                length += std::hypot(step.x, step.y);
            }
            ASSERT_NEAR(length, best[end.x][end.y], 1e-9);
        }
    }
    EXPECT_GT(routes, 500);
    EXPECT_GT(failures, 100);
}

TEST_F(PathTest, TheGridFinderRefusesCellsOffTheGrid) {
    Finder finder(3, 3);
    finder.setPathNodeType(1, 1, 5, 5, 7);
    EXPECT_EQ(finder.getPathNodeType(2, 2), 7);
    EXPECT_EQ(finder.getPathNodeType(3, 2), 0);
    EXPECT_FALSE(finder.search({0, 0}, {2, 2}, 0));
    finder.clearPathNodeTypes();
    EXPECT_EQ(finder.search({0, 0}, {2, 2}, 0)->size(), 3u);
    EXPECT_FALSE(finder.search({-1, 0}, {2, 2}, 0));
    EXPECT_FALSE(finder.search({0, 0}, {2, 3}, 0));
    EXPECT_FALSE(finder.IsWalkable(-1, 2, 0));
    EXPECT_THAT(takeFailures(), ElementsAre("Failed IsWalkable -1 2"));
}

} // namespace

} // namespace Zelnor
