#include "engine/scene/UiRect.h"
#include "support/EngineTest.h"
#include "zelnor/motion/move/BezierMove.h"
#include "zelnor/motion/move/BoundingMove.h"
#include "zelnor/motion/move/ForwardMove.h"
#include "zelnor/motion/move/LerpMove.h"
#include "zelnor/motion/move/RadialAndLinearMove.h"
#include "zelnor/motion/move/SmoothRotationMove.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {
namespace {

struct MoveTest : Testing::EngineTest {
    MoveTest() { step(); }

    // Of a new object at the origin, which faces +z.
    template <class T>
    std::shared_ptr<T> mover(Vec3 dest) {
        auto made = std::make_shared<T>();
        made->setMoveObject(moved = Object::create("Moved"));
        made->setDestPosition(dest);
        made->setArriveCallback([this] { ++arrivals; });
        arrivals = 0;
        return made;
    }
    bool arrives() {
        return stepUntil([this] { return arrivals > 0; });
    }

    Ref<CoroutineHelper> runner = Object::create("Runner")->add<CoroutineHelper>();
    Ref<Object> moved;
    int arrivals = 0;
};

template <class T>
struct EachMoveTest : MoveTest {};
using Movers = testing::Types<BezierMove, LerpMove, RadialAndLinearMove, SmoothRotationMove, ForwardMove, BoundingMove>;
TYPED_TEST_SUITE(EachMoveTest, Movers);

TYPED_TEST(EachMoveTest, ArrivesOnceWithoutBeingHeldAndIsThenReleased) {
    auto mover = this->template mover<TypeParam>({0, 0, 9});
    mover->move();
    const std::weak_ptr<BaseMove> watched = std::exchange(mover, {});
    ASSERT_TRUE(this->arrives());
    this->step(3);
    EXPECT_EQ(this->arrivals, 1);
    // The two that steer slow down, and give up or settle for being near.
    const bool steers = std::is_same_v<TypeParam, ForwardMove> || std::is_same_v<TypeParam, BoundingMove>;
    EXPECT_LT(glm::distance(this->moved->position(), Vec3(0, 0, 9)), steers ? 1 : 0.04f);
    EXPECT_TRUE(watched.expired());
}

TYPED_TEST(EachMoveTest, EndsQuietlyWheneverItsObjectIsDestroyed) {
    for (int frames = 0; frames < 170; frames += 7) {
        const auto mover = this->template mover<TypeParam>({0, 0, 30});
        mover->move();
        this->step(frames / 2);
        this->moved->destroy();
        this->step(20);
        EXPECT_EQ(this->arrivals, 0);
        EXPECT_EQ(mover.use_count(), 1);
    }
}

TEST_F(MoveTest, AnArcBendsEasesAndResizesWhileTheGameIsPaused) {
    TimeHelper::pause();
    const auto arc = mover<BezierMove>({3, 0, 0});
    moved->addRect();
    arc->m_centerCurveScale = {2, 2};
    arc->m_animationCurve = Curve::parse("0, 0.5: 0.5, 1.2");
    arc->m_isApplySizeDelta = true;
    arc->m_destSizeDelta = {10, 20};
    float progress = 0;
    arc->setMoveCallback([&](float t, Vec3) { progress = t; });
    arc->move();
    step(14);
    EXPECT_NEAR(std::abs(moved->position().y), 1, 0.01f);
    ASSERT_TRUE(arrives());
    EXPECT_FLOAT_EQ(progress, 1.2f);
    EXPECT_LT(glm::distance(moved->position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_EQ(moved->rect().sizeDelta(), Vec2(10, 20));

    mover<BezierMove>(Vec3(0))->move();
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MoveTest, ABurstRestsOnItsCircleAndStoppingItForgoesTheArrival) {
    const auto burst = mover<RadialAndLinearMove>({9, 0, 0});
    burst->m_radialAxis = {0, 0, 1};
    burst->m_radialLength = 2;
    burst->m_radialSmoothTime = 0.1f;
    burst->m_radialMoveEndWait = 1;
    burst->move();
    stepSeconds(1);
    EXPECT_NEAR(glm::length(Vec2(moved->position())), 2, 0.04f);
    stepSeconds(1);
    burst->stop();
    EXPECT_FALSE(arrives());
    EXPECT_EQ(moved->position(), Vec3(9, 0, 0));
}

TEST_F(MoveTest, ASmoothMoveWaitsForItsRotationAndStopsWhole) {
    const auto smooth = mover<SmoothRotationMove>({1, 0, 0});
    smooth->m_smoothMoveTime = 0.1f;
    smooth->isRotation = true;
    smooth->destRotation = fromEuler({0, 0, 90});
    smooth->move();
    smooth->stop();
    const Vec3 stopped = moved->position();
    step(5);
    EXPECT_EQ(moved->position(), stopped);
    smooth->move(*runner);
    ASSERT_TRUE(arrives());
    EXPECT_NEAR(moved->eulerAngles().z, 90, 1e-3f);
}

TEST_F(MoveTest, SteeringTurnsRoundAndBouncesOffTheBoundary) {
    const auto forward = mover<ForwardMove>({0, 0, -5});
    forward->m_rotationWeight = 5;
    forward->move();
    ASSERT_TRUE(arrives());
    EXPECT_LE(glm::distance(moved->position(), Vec3(0, 0, -5)), 0.5f);

    const auto bounding = mover<BoundingMove>({0, 0, 9});
    bounding->m_rotationWeight = 100;
    bounding->setMoveBoundary(std::make_shared<MoveBoundaryRect>(Rect{{-9, -9}, {9, 3}}));
    bounding->move();
    ASSERT_TRUE(arrives());
    EXPECT_LT(moved->position().z, -2);

    Vec3 outside(1, 9, 0);
    MoveBoundaryCircle({1, 0, 0}, 2).check(outside);
    EXPECT_EQ(outside, Vec3(1, 2, 0));
}

} // namespace

} // namespace Zelnor
