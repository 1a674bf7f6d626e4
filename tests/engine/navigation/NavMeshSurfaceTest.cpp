/*
 * Runs navigation surfaces inside a live scene: an agent asks for paths while surfaces are built,
 * carved by an obstacle and destroyed. The fixture makes one surface and one agent but starts no
 * build, and until a build ends the agent gets no path. buildAsync returns a routine, so the tests
 * have to step the engine to let it finish.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "support/EngineTest.h"

using namespace Testing;

namespace {

// A road along the x axis from 100 to 120, with a pond in it.
class NavMeshSurfaceTest : public EngineTest {
protected:
    // value() throws where there is no path, so call this only once a build has ended.
    NavPath pathTo(float x) { return agent->calculatePath({x, 0}).value(); }

    // The surface stands at x = 100, so the hole from 14 to 16 lies at 114 to 116, and the air
    // area reaches 130.
    Ref<NavMeshSurface> surface = make(R"(
        <Object name="Surface" pos="100 0" rot="-90 0 0">
          <NavMeshSurface clearance="0"/>
          <Object name="Road" rot="90 0 0">
            <NavMeshArea outline="0 -2, 20 -2, 20 2, 0 2"><holes><hole>14 -1, 16 -1, 16 1, 14 1</hole></holes></NavMeshArea>
          </Object>
          <Object name="Sky" rot="90 0 0"><NavMeshArea area="AirUnit" outline="0 -5, 30 -5, 30 5, 0 5"/></Object>
        </Object>)")
                                      ->get<NavMeshSurface>();
    Ref<NavMeshAgent> agent =
        make(R"(<Object name="Hero" pos="101 0 -3"><NavMeshAgent/></Object>)")->get<NavMeshAgent>();
};

TEST_F(NavMeshSurfaceTest, AgentsGetPathsFromTheEndOfTheBuildUntilTheSurfaceGoes) {
    const RoutineHandle build = surface->buildAsync();
    EXPECT_TRUE(build.isRunning());
    EXPECT_FALSE(agent->calculatePath({102, 0}));
    ASSERT_TRUE(stepUntil([&] { return !build.isRunning(); }));

    // The start, two corners round the pond, and the end, pulled back from 125 to the road's edge
    // at 120.
    EXPECT_EQ(pathTo(125).corners.size(), 4u);
    EXPECT_NEAR(pathTo(125).corners.back().x, 120, 0.11);
    agent->setArea(NavArea::AirUnit);
    EXPECT_EQ(pathTo(125).corners.size(), 2u);
    EXPECT_NEAR(pathTo(125).corners.back().x, 125, 0.11);

    surface->object().destroy();
    step();
    EXPECT_FALSE(agent->calculatePath({102, 0}));
}

TEST_F(NavMeshSurfaceTest, AWideSurfaceIsBuiltOverManyFramesAndThenCrossedWhole) {
    // The fixture's surface goes, so the paths below come from the wide one.
    surface->object().destroy();
    // Forty tiles: in one frame, a stage's eighteen held it for over 10 ms.
    const RoutineHandle build = make(R"(
        <Object name="Wide" pos="100 0" rot="-90 0 0">
          <NavMeshSurface clearance="0"/>
          <Object name="Road" rot="90 0 0"><NavMeshArea outline="0 -2, 256 -2, 256 2, 0 2"/></Object>
        </Object>)")
                                    ->get<NavMeshSurface>()
                                    ->buildAsync();
    step(4);
    EXPECT_TRUE(build.isRunning());
    EXPECT_FALSE(agent->calculatePath({102, 0}));
    ASSERT_TRUE(stepUntil([&] { return !build.isRunning(); }));

    const NavPath across = pathTo(355);
    EXPECT_FALSE(across.isPartial);
    EXPECT_EQ(across.corners.size(), 2u);
    EXPECT_NEAR(across.corners.back().x, 355, 0.11);
}

TEST_F(NavMeshSurfaceTest, AnObstacleCarvesWhereItStandsWhileItIsThere) {
    surface->buildAsync();
    step(2);
    const Ref<Object> wall =
        make(R"(<Object name="Wall" pos="106 0"><NavMeshObstacle size="6 1" center="0 1"/></Object>)");
    EXPECT_FALSE(pathTo(110).isPartial);
    // Unturned, the box covers y from 0.5 to 1.5 and leaves room below. Turned by 90 degrees, its
    // centre offset (0, 1) becomes (-1, 0), so it spans x 104.5 to 105.5 and the full width of the
    // road.
    wall->setLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(pathTo(110).isPartial);
    EXPECT_NEAR(pathTo(110).corners.back().x, 104.5, 0.11);

    wall->get<NavMeshObstacle>()->setCarving(false);
    EXPECT_FALSE(pathTo(110).isPartial);
    wall->get<NavMeshObstacle>()->setCarving(true);
    wall->destroy();
    step();
    EXPECT_FALSE(pathTo(110).isPartial);
}

} // namespace
