/*
 * Builds the battlefield from markup, loads stages into it and checks roads, spawn lanes, point
 * ids and the camera that pans and zooms over them. A test that uses map or rig must call load()
 * first, since it fills both; the test of duplicate ids needs neither and parses its points from
 * JSON. The camera tests feed the input service through drag() and release(), which also step the
 * engine, and read where the ground has gone through groundAt() or the pan position.
 */
#include "game/map/GameMap.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/world/TileMap.h"
#include "game/map/StagePanningZoomingCamera2D.h"
#include "game/table/GameTableHelper.h"
#include "support/EngineTest.h"
#include "zelnor/system/LanguageHelper.h"

namespace Game {
namespace {

struct GameMapTest : Testing::EngineTest {
    void load(int stageId) {
        LanguageHelper::setLanguage(eLanguage::En);
        GameTableHelper::instance().initialize(Crypto());
        const Ref<Object> field = make(R"(<Object name="Field" use="Map/Battlefield"/>)");
        map = GameMap::instance();
        rig = field->getInChildren<StagePanningZoomingCamera2D>();
        bool isBuilt = false;
        map->load(stageId, [&] { isBuilt = true; });
        rig->initialize({});
        // The map is built over later steps, so the callback must not have run by now. stepUntil()
        // then drives the engine until it has, and only after that may a test rely on the points
        // and the navigation mesh.
        EXPECT_FALSE(isBuilt);
        ASSERT_TRUE(stepUntil([&] { return isBuilt; }));
    }

    Vec2 groundAt(Vec2 pixel) const { return rig->getCamera()->screenToWorld({pixel, 0}); }

    // The press and the move get a step each, so that the camera sees where the drag began before
    // the pointer leaves. The pointer is still down on return, which lets a test look at the
    // camera in the middle of a drag.
    void drag(Vec2 from, Vec2 to) {
        service<Input>().press(from);
        step();
        service<Input>().move(to);
        step();
    }

    // Lets go where the pointer already is, so the release adds no movement, then gives the camera
    // two seconds to settle.
    void release() {
        service<Input>().release(service<Input>().pointerPosition());
        stepSeconds(2);
    }

    Ref<GameMap> map;
    Ref<StagePanningZoomingCamera2D> rig;
};

TEST_F(GameMapTest, LoadsARoadThatCanBeWalkedAndTinted) {
    load(5);
    const Vec3 keep = map->findPoint(map->ourCastlePointId())->position();
    const Vec3 nest = map->findPoint(map->monsterCastlePointId())->position();
    EXPECT_LT(glm::distance(map->ourCastleRallyPosition(), keep), 5);
    const auto path = NavMeshSurface::current()->findPath(keep, nest, NavArea::Ground);
    // A partial path exists but stops short of its goal, so a path alone would not prove that the
    // road is whole.
    ASSERT_TRUE(path && !path->isPartial);
    EXPECT_LT(glm::distance(path->corners.back(), Vec2(nest)), 0.2f);

    const int fork = map->getNextForkPointId(map->monsterCastlePointId(), true);
    EXPECT_EQ(map->findPoint(fork)->getNextCount(), 2);
    // The flag says whether the starting point may itself be the answer. With true a fork returns
    // its own id; with false the search goes past it, and 0 means that no further fork follows.
    EXPECT_EQ(map->getNextForkPointId(fork, true), fork);
    EXPECT_EQ(map->getNextForkPointId(fork, false), 0);

    map->setBgColor({1, 0, 0, 1});
    for (const auto& tiles : map->tile().getAllInChildren<TileMap>())
        EXPECT_EQ(tiles->color, (Color{1, 0, 0, 1}));
}

TEST_F(GameMapTest, TheHeroCanWalkToEveryPlaceThatMatters) {
    using enum eMapPointType;
    for (int stageId = 1; stageId <= 40; ++stageId) {
        load(stageId);
        for (const eMapPointType type : {Spawn, Way, MonsterTower, HealingZone})
            for (int i = 0; i < map->getPointCount(type); ++i) {
                const auto point = map->getPoint(type, i);
                const auto path = NavMeshSurface::current()->findPath(map->ourCastleRallyPosition(), point->position(),
                                                                      NavArea::Ground);
                // With no path at all value() throws and ends the test. A path that ends elsewhere
                // fails the distance check instead, which names the stage and the point and lets
                // the loop go on.
                EXPECT_LT(glm::distance(path.value().corners.back(), Vec2(point->position())), 0.2f)
                    << "stage " << stageId << ", point " << point->id;
            }
    }
}

TEST_F(GameMapTest, UnitsSpawnInTheirLane) {
    load(2);
    const auto spawn = map->findPoint(101);
    // All twenty draws below are held to this one random pick, so point 101 has to lead to a
    // single next point.
    const auto way = map->findPoint(spawn->getRandNextId());
    for (int i = 0; i < 20; ++i) {
        const SpawnData data = spawn->getSpawnData().value();
        EXPECT_EQ(data.nextPointId(), way->id);
        const Vec3 along =
            data.spawnPosition() - spawn->getRoadPosition(data.isRightBoundary(), data.boundaryDirNormalize());
        const Vec3 leg = way->position() - spawn->position();
        // The two lengths add up to the whole leg only if the unit stands on the line between the
        // points: 2 + 3 = 5 on a leg of 5. Beside the line, or past either end, the sum is
        // greater.
        EXPECT_NEAR(glm::length(along) + glm::distance(along, leg), glm::length(leg), 1e-3);
    }
    const SpawnData data = way->getSpawnData().value();
    // A way point names itself as the next point and puts the unit on its own road position, not
    // somewhere along a leg.
    EXPECT_EQ(data.nextPointId(), way->id);
    EXPECT_EQ(data.spawnPosition(), way->getRoadPosition(data.isRightBoundary(), data.boundaryDirNormalize()));
    EXPECT_FALSE(map->findPoint(201)->getSpawnData());
}

TEST_F(GameMapTest, ADuplicateIdIsALoadErrorAndAnUnknownOneIsLogged) {
    // Way points and tower points share one range of ids, so the same 7 in both lists is a clash.
    auto points = fromJson<MapPointData>(R"({"wayPointDatas": [{"id": 7}], "towerPointDatas": [{"id": 7}]})");
    EXPECT_THROW(points.setGameStatus(), std::runtime_error);
    points.towerPointDatas.clear();
    points.setGameStatus();
    EXPECT_FALSE(points.findPoint(0));
    EXPECT_FALSE(points.findPoint(8));
    // Exactly one entry is expected: looking up 0 finds nothing without a word, while the unknown
    // 8 is logged.
    EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::HasSubstr("Failed find map point 8")));
}

TEST_F(GameMapTest, TheGroundStaysUnderADraggingPointerAtEveryZoom) {
    load(10);
    // The order matters. The camera starts at its widest size, and the wheel turned at the end of
    // the first round brings it to the narrowest for the second.
    for (const float size : {rig->orthogonalSizeRange().max, rig->orthogonalSizeRange().min}) {
        EXPECT_NEAR(rig->getCamera()->orthographicSize, size, 1e-3);
        const Vec2 ground = groundAt({600, 400});
        drag({600, 400}, {750, 340});
        EXPECT_LT(glm::distance(groundAt({750, 340}), ground), 1e-3);
        release();
        // Checked again after the release, because a glide left over from the drag would carry the
        // ground away from the pointer.
        EXPECT_LT(glm::distance(groundAt({750, 340}), ground), 1e-3);
        service<Input>().turnWheel(20);
        stepSeconds(2);
    }
}

TEST_F(GameMapTest, APausedCameraIgnoresDragsButGlidesToTheBoundary) {
    load(1);
    rig->setIsPause(true);
    drag({600, 400}, {900, 400});
    // Nor does the drag that began meanwhile make it jump afterwards.
    rig->setIsPause(false);
    service<Input>().move({950, 400});
    step();
    release();
    EXPECT_EQ(Vec2(rig->panPosition()), Vec2(0));

    rig->setIsPause(true);
    // A target of 100 lies beyond the boundary. The pause blocks the pointer but not this glide,
    // which ends where the right edge of the screen meets the boundary's maxx.
    rig->setDestPanPosition({100, 0, 0});
    stepSeconds(2);
    EXPECT_EQ(rig->panPosition(), rig->boundaryCheckedDestPanPosition());
    EXPECT_NEAR(groundAt(rig->getCamera()->pixelSize()).x, rig->boundary().maxx, 1e-3);
}

TEST_F(GameMapTest, TheCameraFollowsTheHeroUntilHeIsGone) {
    load(1);
    // The locator reads this variable on each call, so the reset below is how the hero disappears
    // from the camera's view of things.
    std::optional hero = Vec3(3, 1, 0);
    rig->setHeroLocator([&] { return hero; });
    rig->followHero(true);
    drag({600, 400}, {900, 400});
    release();
    EXPECT_LT(glm::distance(Vec2(rig->panPosition()), Vec2(3, 1)), 0.01f);
    hero.reset();
    stepSeconds(0.5f);
    drag({600, 400}, {900, 400});
    // With nobody left to follow the drag counts again. Pulling the ground to the right moves the
    // camera left, from about 3 to below 0.
    EXPECT_LT(rig->panPosition().x, 0);
}

} // namespace
} // namespace Game
