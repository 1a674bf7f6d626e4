/*
 * Builds small maps from XML text and checks the finished result rather than the steps between.
 * Most tests go through build, which puts their content into a map that already has one straight
 * road from (10, 0) to the keep at (-10, 0). The result is then read back as map data or made into
 * scene objects, or the build is expected to throw an error that names the line.
 */
#include "build-maps/MapBuilder.h"

#include "engine/render/world/DecalMap.h"
#include "game/map/MapData.h"
#include "support/EngineTest.h"

#include <optional>

namespace BuildMaps {
namespace {

using MapBuilderTest = Testing::EngineTest;

// `content` is on line 3.
BuiltMap build(std::string_view content) {
    return buildMap("Small",
                    XmlNode::parse("Small.map", fmt::format(R"(<Map theme="Meadows" size="26 14" field="24 12" seed="1">
        <Road points="10 0, -10 0"/>
        {}</Map>)",
                                                            content)));
}

TEST_F(MapBuilderTest, JoinsForksAndSideRoadsAndBuildsTheSameEveryTime) {
    // The first road leaves the main one at (5, 0) and returns at (-1, 0), which makes one fork
    // and one join. The second starts on its own at (4, -5) and only joins at (-5, 0), which gives
    // the second join.
    const char* roads = R"(<Road points="5 0, 2 4, -1 0"/><Road points="4 -5, -5 0"/>)";
    const BuiltMap built = build(roads);
    // Two builds from the same text and seed must match exactly.
    EXPECT_TRUE(built.tileTemplate == build(roads).tileTemplate);

    auto map = fromJson<Game::MapData>(built.document);
    map.setGameStatus();
    int forks = 0;
    int joins = 0;
    for (const auto& way : map.m_mapPointData.wayPointDatas) {
        forks += way->getNextCount() == 2;
        joins += way->getPrevCount() == 2;
    }
    EXPECT_EQ(forks, 1);
    EXPECT_EQ(joins, 2);
    EXPECT_EQ(map.findPoint(102)->position(), Vec3(4, -5, 0));
    // A route from the side road's start has to arrive at point 2, so the road is linked to the
    // others and not just drawn.
    EXPECT_EQ(map.search(102, 2, {}, {}, 2).peekLast(), 2);
}

// A keep high on the map once put its health bar under the controls along the top of the screen.
TEST_F(MapBuilderTest, EndsTheIntroOnTheKeepWhereverItStands) {
    std::optional<Vec3> framing;
    for (const float keepY : {-3.f, 0.f, 3.f}) {
        const std::string source = fmt::format(
            R"(<Map theme="Meadows" size="26 14" field="24 12" seed="1"><Road points="10 0, -10 {}"/></Map>)", keepY);
        const auto map = fromJson<Game::MapData>(buildMap("Small", XmlNode::parse("Small.map", source)).document);
        // The road's last point is where the keep stands. Taking it away leaves the camera's
        // offset, which must be the same at each height.
        const Vec3 offset = map.getCameraPoint() - Vec3(-10, keepY, 0);
        // The first round has nothing to compare with and only stores its offset.
        if (framing) {
            EXPECT_LT(glm::distance(offset, *framing), 1e-5f) << "keep at y " << keepY;
        }
        framing = offset;
    }
}

TEST_F(MapBuilderTest, FlattensTheBackdropsThatLieRightOnTheGround) {
    const Ref<DecalMap> ground = make(build("").tileTemplate)->find("Ground")->get<DecalMap>();
    const auto isBackdrop = [](const DecalMap::Decal& decal) { return decal.sprite->pixelsPerUnit <= 32; };
    ASSERT_GT(ground->flattened, 0);
    // There must be at least one decal after the flattened ones, because the last check reads the
    // element at that index. ASSERT stops the test before that read if there is none.
    ASSERT_LT(ground->flattened, std::ssize(ground->decals));
    // The flattened decals are the front part of the list, so a count alone marks them. Here a
    // backdrop is told from other decals by its coarse sprite, with at most 32 pixels to a unit.
    EXPECT_TRUE(std::all_of(ground->decals.begin(), ground->decals.begin() + ground->flattened, isBackdrop));
    EXPECT_FALSE(isBackdrop(ground->decals[ground->flattened]));
}

TEST_F(MapBuilderTest, NamesTheLineOfEveryFault) {
    // Each fault depends on the road already in place or on an earlier element of the same row. In
    // the second row the road runs from x -4 to x 4, away from the keep at -10.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<Road points="5 5, 0 4"/>)", "does not end on an earlier road"},
        {R"(<Road points="-4 0, 0 4, 4 0"/>)", "runs away from the keep"},
        {R"(<Road points="5 0, 2 4, -1 0"/><Road points="5 0.3, 2 4.3, -1 0.3"/>)", "runs along earlier roads"},
        {R"(<Road points="4 -5, -5 0"/><Road points="4 -5, -5 0"/>)", "runs along earlier roads"},
        {R"(<Sites points="0 1"/>)", "stands on the road"},
        {R"(<Sites points="0 9"/>)", "outside the field"},
        {R"(<Place prop="Tree" points="0 -2"/>)", "is in the way"},
        {R"(<Place prop="Pond" points="0 3"/><Sites points="0 3"/>)", "is in the way"},
        {R"(<Scatter prop="Cactus"/>)", "no prop \"Cactus\""},
        {R"(<River/>)", "has no <River>"},
    };
    // The build is wrapped in a lambda because ThrowsMessage has to make the call itself to catch
    // the error.
    for (const auto& fault : faults)
        EXPECT_THAT([&] { build(fault.first); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith("Small.map:3: "), testing::HasSubstr(fault.second))));
}

} // namespace
} // namespace BuildMaps
