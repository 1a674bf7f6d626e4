/*
 * Places shapes in a scene and checks which of them points and rays meet. Points and flat rays
 * work in the x-y plane, and of two shapes under a point the one with the smaller z wins. Camera
 * rays meet cuboids in space and can be limited by a layer mask.
 */
#include "engine/picking/Picking.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class PickingTest : public EngineTest {
protected:
    static std::string nameAt(Vec2 point) { return pickAt(point) ? pickAt(point)->object().name() : ""; }

    // Scale -2 stretches and mirrors the disc: its offset of -0.5 becomes +1, so it spans x 1 to
    // 5. The turned bar covers x 3.5 to 5.5, and the cup is open from y = -0.5 up between x 10 and
    // 11.
    const Ref<Object> m_shapes = make(R"(<Object>
        <Object name="Cup" pos="10 0"><OutlineCollider points="-1 -1, 2 -1, 2 1, 1 1, 1 -0.5, 0 -0.5, 0 1, -1 1"/></Object>
        <Object name="Disc" pos="2 0 5" scale="-2 1"><DiscCollider radius="1" offset="-0.5 0"/></Object>
        <Object name="Bar" pos="4.5 0" rot="90"><RectCollider size="6 2"/></Object>
        <Object name="Gone" scale="0"><DiscCollider/></Object>
        <Object name="Floor" pos="0 0 3" layer="Ground"><CuboidCollider size="20 20 2"/></Object>
        <Object name="Crate"><CuboidCollider offset="4 0 0"/></Object></Object>)");
};

TEST_F(PickingTest, APointPicksTheFrontmostLiveShape) {
    const std::pair<Vec2, const char*> cases[] = {{{1.1f, 0}, "Disc"}, {{1.5f, 0.9f}, ""}, {{4, 0}, "Bar"},
                                                  {{5, 2.9f}, "Bar"},  {{6, 0}, ""},       {{0, 0}, ""},
                                                  {{9.5f, 0}, "Cup"},  {{10.5f, 0.5f}, ""}};
    for (const auto& [point, name] : cases)
        EXPECT_EQ(nameAt(point), name) << point.x << " " << point.y;
    m_shapes->find("Bar")->setActive(false);
    EXPECT_EQ(nameAt({4, 0}), "Disc");
    EXPECT_EQ(pickAt({4, 0})->bounds(), (Rect{{1, -1}, {5, 1}}));
}

TEST_F(PickingTest, AFlatRayMeetsShapesInOrderWithinItsReach) {
    const auto distances = [](Vec2 origin, Vec2 direction, float reach) {
        std::vector<float> found;
        for (const RayHit& hit : castFlatRay(origin, direction, reach))
            found.push_back(std::round(hit.distance * 100) / 100);
        return found;
    };
    EXPECT_THAT(distances({0, 0}, {7, 0}, 50), testing::ElementsAre(1, 3.5f, 9));
    // The ray starts inside the cup, hence 0, and meets the bar's side at 5.5 after 4. The disc's
    // edge at 5 is 4.5 away, beyond the reach.
    EXPECT_THAT(distances({9.5f, 0}, {-1, 0}, 4.2f), testing::ElementsAre(0, 4));
    EXPECT_THAT(distances({0, 0}, {-1, 0}, 50), testing::IsEmpty());
}

TEST_F(PickingTest, ARayFromTheCameraMeetsTheNearestBoxOfItsMask) {
    const auto camera = make(R"(<Object pos="0 0 -10"><Camera/></Object>)")->get<Camera>();
    const Ray ray = rayThrough(*camera, {960, 400});
    EXPECT_EQ(castRay(ray).value().point, Vec3(4, 0, -0.5f));
    // The mask leaves out the crate, so the ray goes on to the floor, whose near face is at 3 - 1
    // = 2.
    EXPECT_EQ(castRay(ray, 1 << toInt(eLayer::Ground)).value().point, Vec3(4, 0, 2));
    EXPECT_FALSE(castRay(rayThrough(*camera, {0, 0}), *m_shapes->find("Crate")->get<Collider>()));
}

} // namespace
} // namespace Testing
