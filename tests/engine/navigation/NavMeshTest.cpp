/*
 * Tests path finding on flat polygon maps without a scene. A mesh is built for one kind of area
 * and a clearance, obstacles are laid over it as a set, and findPath returns the corners from
 * start to end, flagged partial when the target can't be reached. Expected corners are compared
 * through IsNear, which allows a small distance.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

NavOutline box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.16f;
}

std::vector<Vec2> corners(const NavMesh& mesh, Vec2 from, Vec2 to) {
    return mesh.findPath(from, to).value().corners;
}

TEST(NavMesh, OpenGroundGivesStraightPathsAcrossTiles) {
    const NavMesh mesh({{box(-30, -20, 30, 20)}}, NavArea::Ground, 0.2f);
    Random random;
    for (int round = 0; round < 500; ++round) {
        // Starts within 25 by 15 and steps of up to 4 keep both ends within 29 by 19, inside the
        // field even after the clearance of 0.2.
        const Vec2 from{random.range(-25.f, 25.f), random.range(-15.f, 15.f)};
        const Vec2 to = from + Vec2{random.range(-4.f, 4.f), random.range(-4.f, 4.f)};
        ASSERT_THAT(corners(mesh, from, to), ElementsAre(IsNear(from.x, from.y), IsNear(to.x, to.y)));
    }
    EXPECT_THAT(corners(mesh, {1, 1}, {1, 1}), ElementsAre(IsNear(1, 1), IsNear(1, 1)));
}

TEST(NavMesh, GoesRoundAHoleUnlessAnotherPolygonCoversIt) {
    // The hole runs past the field's top edge at 10, so the way round is below it, by (8, 2) and
    // (12, 2).
    const NavPolygon field{box(0, 0, 20, 10), {box(8, 2, 12, 11)}};
    EXPECT_THAT(corners(NavMesh({field}, NavArea::Ground, 0), {2, 7}, {18, 7}),
                ElementsAre(IsNear(2, 7), IsNear(8, 2), IsNear(12, 2), IsNear(18, 7)));
    EXPECT_EQ(corners(NavMesh({{box(7, 6, 13, 8)}, field}, NavArea::Ground, 0), {2, 7}, {18, 7}).size(), 2u);
}

TEST(NavMesh, SnapsBothEndsInsideTheClearance) {
    const NavMesh mesh({{box(0, 0, 10, 10)}}, NavArea::Ground, 0.5f);
    EXPECT_THAT(corners(mesh, {-1, 3}, {500, 6}), ElementsAre(IsNear(0.5, 3), IsNear(9.5, 6)));
    EXPECT_FALSE(mesh.findPath({1, 1}, {NAN, 1}));
    EXPECT_FALSE(NavMesh({}, NavArea::Ground, 0).findPath({}, {1, 1}));
    EXPECT_THROW(NavMesh({{box(0, 0, 1e6, 1)}}, NavArea::Ground, 0), std::runtime_error);
}

TEST(NavMesh, WalkersStopAtTheShoreThatFlyersCross) {
    const std::vector<NavPolygon> map{
        {box(0, 0, 10, 10)}, {box(10, 0, 12, 10), {}, NavArea::AirUnit}, {box(12, 0, 20, 10)}};
    const NavPath walk = NavMesh(map, NavArea::Ground, 0).findPath({2, 6}, {13, 6}).value();
    EXPECT_TRUE(walk.isPartial);
    EXPECT_THAT(walk.corners, ElementsAre(IsNear(2, 6), IsNear(10, 6)));

    NavMesh sky(map, NavArea::AirUnit, 0);
    // This box spans x 4.5 to 5.5 over the full height, right across the flight line, yet the air
    // mesh ignores it.
    sky.setObstacles({{{5, 5}, {1, 20}}});
    const NavPath flight = sky.findPath({2, 6}, {13, 6}).value();
    EXPECT_FALSE(flight.isPartial);
    EXPECT_THAT(flight.corners, ElementsAre(IsNear(2, 6), IsNear(13, 6)));
}

TEST(NavMesh, ObstaclesComeAndGo) {
    NavMesh mesh({{box(0, 0, 20, 10)}}, NavArea::Ground, 0);
    // Thin as it is, this box cuts the field in two: at 60 degrees its half length of 15 reaches
    // 13 above and below y = 5.
    mesh.setObstacles({{{10, 5}, {30, 0.01f}, 60}});
    EXPECT_TRUE(mesh.findPath({2, 5}, {18, 5})->isPartial);
    // The new set replaces the old one. Turned by 90 degrees, this box covers x 9 to 11 from y = 2
    // upwards, which leaves a way below.
    mesh.setObstacles({{{10, 7}, {10, 2}, 90}});
    EXPECT_THAT(corners(mesh, {2, 5}, {18, 5}), ElementsAre(IsNear(2, 5), IsNear(9, 2), IsNear(11, 2), IsNear(18, 5)));
    mesh.setObstacles({});
    EXPECT_EQ(corners(mesh, {2, 5}, {18, 5}).size(), 2u);
}

TEST(NavMesh, ManyTurnedObstaclesAreAvoidedAndCostNoOtherGround) {
    Random random;
    const auto anywhere = [&] { return Vec2{random.range(0.f, 40.f), random.range(0.f, 25.f)}; };
    std::vector<NavBox> obstacles;
    obstacles.reserve(60);
    for (int count = 0; count < 60; ++count)
        obstacles.push_back({anywhere(), {random.range(0.3f, 6.f), random.range(0.3f, 2.f)}, random.range(0.f, 360.f)});
    NavMesh mesh({{box(-1, -1, 41, 26)}}, NavArea::Ground, 0.3f);
    mesh.setObstacles(obstacles);

    const auto isBlocked = [&](Vec2 point, float margin = 0) {
        return std::ranges::any_of(obstacles, [&](const NavBox& box) {
            // Turning the offset back by the box's angle and taking absolute values leaves one
            // comparison with the half size per axis. It is strict, so a path may touch an edge.
            const Vec2 local = glm::abs(angleAxis(-box.angle, {0, 0, 1}) * Vec3(point - box.centre, 0));
            return local.x < box.size.x / 2 + margin && local.y < box.size.y / 2 + margin;
        });
    };
    for (int round = 0; round < 50; ++round) {
        const Vec2 from = anywhere();
        const std::vector<Vec2> path = corners(mesh, from, anywhere());
        // A start outside the boxes widened by 0.6, twice the clearance, must be kept as it is;
        // closer ones may have been moved.
        ASSERT_TRUE(isBlocked(from, 0.6f) || glm::distance(from, path[0]) < 0.001f) << "round " << round;
        for (std::size_t leg = 1; leg < path.size(); ++leg)
            for (float t = 0; t <= 1; t += 0.05f)
                ASSERT_FALSE(isBlocked(glm::mix(path[leg - 1], path[leg], t))) << "round " << round;
    }
}

} // namespace
