/*
 * Searches quad trees for way points and for enemies. The first test fills a small tree by hand
 * and asks it by position and by entity; the second loads a whole scene, moves an object and
 * searches again once the tree has had time to follow.
 */
#include "engine/assets/Scenes.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/quadtree/QuadTreeTestScene.h"
#include "game/quadtree/QuadTreeWayPoint.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using GameQuadTreeTest = Testing::EngineTest;

struct WayPointTree : GameQuadTreeHelper {
    // Uuids start at 1 and slots at 0, so uuid 3 is the last slot; at() throws for others. The
    // array is mutable because this const method hands out pointers that can be written through.
    IQuadTreeEntity* getEntity(std::int64_t uuid) const override { return &points.at(uuid - 1); }

    mutable std::array<QuadTreeWayPoint, 3> points;
};
REGISTER_COMPONENT(WayPointTree);

TEST_F(GameQuadTreeTest, FindsTheNearestWayPointFromAnywhereAndLeavesNothingBehind) {
    const auto tree = make(R"(<Object><WayPointTree m_regionCollider="Region"/>
        <Object name="Region" pos="16 16"><CuboidCollider size="32 32 1"/></Object></Object>)")
                          ->get<WayPointTree>();
    tree->initialize();
    tree->points[0].initialize(1, {5.1f, 5.5f, 0}, 10);
    tree->points[1].initialize(2, {6.1f, 5.5f, 0}, 20);
    tree->points[2].initialize(3, {30, 30, 0}, 30);
    EXPECT_EQ(tree->searchClosestWayPointId(Vec3(5.9f, 5.5f, 0)), 10);
    EXPECT_EQ(tree->searchClosestWayPointId(Vec3(15, 5, 0)), 20);
    // The region spans 0 to 32 on both axes, so this place lies far outside it and still gets an
    // answer.
    EXPECT_EQ(tree->searchClosestWayPointId(Vec3(20, 99, 0)), 30);
    // Asked with an entity, the search leaves that entity out and gives the other one nearby.
    EXPECT_EQ(tree->searchClosestWayPointId(tree->points[0]), 20);
    EXPECT_EQ(tree->rootNode()->getEntityTotalCount(toInt(eTeam::Neutral)), 3);
    tree->initStage();
    // After initStage() the tree is empty, and 0 stands for no way point.
    EXPECT_EQ(tree->searchClosestWayPointId(Vec3(5, 5, 0)), 0);
}

TEST_F(GameQuadTreeTest, TheTestSceneFindsTheNearestEnemyAsThingsMove) {
    service<Scenes>().load("QuadTreeTest");
    step(2);
    Object& scene = QuadTreeTestHelper::getInstance()->object();
    const auto search = [&] {
        scene.get<QuadTreeTestScene>()->onSearchClosestTarget();
        return scene.get<QuadTreeTestScene>()->result().getFindUuid();
    };
    EXPECT_EQ(search(), scene.resolve("Near").instanceId());
    scene.resolve("Seeker").setPosition({4, -1, 0});
    // The tree learns of the move only as time passes, so searching at once could still give the
    // old target.
    stepSeconds(0.6f);
    EXPECT_EQ(search(), scene.resolve("Far").instanceId());
}

} // namespace

} // namespace Game
