#include "support/EngineTest.h"
#include "zelnor/motion/curve/BezierPath.h"
#include "zelnor/motion/curve/HelperTrajectory.h"
#include "zelnor/motion/curve/VerletLine.h"

namespace Zelnor {
namespace {

using MotionCurveTest = Testing::EngineTest;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(MotionCurveTest, ABezierPathGivesPlacesAndDirectionsUpToItsEnds) {
    const auto path = make(R"(<Object><BezierPath m_start="A" m_center="B" m_end="C" m_length="10"/>
        <Object name="A"/><Object name="B" pos="0 4"/><Object name="C" pos="4 4"/></Object>)")
                          ->get<BezierPath>();
    EXPECT_THAT(path->getPosition(2), IsNear(Vec3(4, 4, 0)));
    EXPECT_THAT(path->getForward(0, 0.001f), IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(path->getForward(2, 0.001f), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(path->getBackward(0, 0.001f), IsNear(Vec3(0, -1, 0)));
    EXPECT_THAT(path->getBackward(1, 0.001f), IsNear(Vec3(-1, 0, 0)));
    Vec3 position(1, 0, 0), backward;
    path->getBackward(5, position, backward);
    EXPECT_THAT(position, IsNear(Vec3(1, 3, 0)));
    EXPECT_THAT(backward, IsNear(Vec3(0, -1, 0)));
}

struct TestRope : VerletLine {
    std::vector<Vec3> makeParticlePositions(Vec3 start) override {
        return {start, start + Vec3(1, 0, 0), start + Vec3(2, 0, 0)};
    }
    void createVerlet(Vec3 start) override { VerletLine::createVerlet({500, 0.9f, {0, -2, 0}}, start); }
};
REGISTER_COMPONENT(TestRope);

TEST_F(MotionCurveTest, ARopeSagsBetweenItsPinsAndHangsFromOne) {
    const Ref<Object> object = make(R"(<Object><LineRenderer/><TestRope m_lineRenderer="."/></Object>)");
    const Ref<VerletLine> rope = object->get<VerletLine>();
    const std::vector<Vec3>& points = object->get<LineRenderer>()->points;
    rope->initialize(Vec3(0), {});
    stepSeconds(1);
    EXPECT_LT(points.at(1).y, -0.05f);
    EXPECT_EQ(points.at(2), Vec3(2, 0, 0));
    rope->remove(rope->end());
    stepSeconds(10);
    EXPECT_EQ(points.at(0), Vec3(0));
    EXPECT_THAT(rope->getLastParticlePosition(), IsNear(Vec3(0, -2, 0)));
}

TEST_F(MotionCurveTest, ConstraintsWithoutADirectionAreSkipped) {
    const auto a = std::make_shared<VerletParticle>(Vec3(1));
    const auto b = std::make_shared<VerletParticle>(Vec3(1));
    DistanceConstraint(a, a, 1).Relax(1, 1);
    DistanceConstraint(a, b, 1, 2).Relax(1, 1);
    EXPECT_EQ(a->pos, Vec3(1));
    EXPECT_EQ(b->pos, Vec3(1));
}

TEST_F(MotionCurveTest, TheTrajectoryFormulasAgreeOnOneThrow) {
    using namespace HelperTrajectory;
    const Vec3 target(0, 2, 10);
    const Ref<Object> thrower = Object::create("Thrower");
    thrower->setEulerAngles({-60, 0, 0});
    const Vec3 velocity = GetVelocityWithAngleAndTarget(*thrower, target, 60);
    EXPECT_NEAR(GetAngle(glm::length(velocity), Vec3(0), target, true), 60, 0.01f);
    EXPECT_NEAR(GetMaxRange(velocity, 60, 0, 2), 10, 0.01f);
    EXPECT_NEAR(TimeToReachApex(velocity, 60) * 2, TimeToReachTarget(velocity, 60, 0, 0), 1e-4f);
    EXPECT_THAT(GetTrajectoryPath(velocity, Vec3(0), 2, TimeToReachTarget(velocity, 60, 0, 2)),
                testing::ElementsAre(Vec3(0), IsNear(target)));
}

} // namespace

} // namespace Zelnor
