/*
 * Checks how curves are parsed and evaluated, and that easing is continuous.
 */
#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(CurveTest, SpreadsUntimedKeysEasesIntoEachAndHoldsItsEnds) {
    // The untimed 20 lands at 2, midway between its neighbours. In starts slowly, so 2.5 gives 25
    // and not 30. Step holds 40 until 4, where the later of two keys wins.
    const Curve curve = Curve::parse("1: 10, 20, 3: 40 In, 4: 0 Step, 4: 7");
    EXPECT_EQ(curve.endTime(), 4);
    for (const auto& [time, value] : {std::pair(0.f, 10.f), {1.5f, 15}, {2.5f, 25}, {3.9f, 40}, {4, 7}, {9, 7}})
        EXPECT_FLOAT_EQ(curve.evaluate(time), value) << time;
    EXPECT_EQ(ColorCurve::parse("#ff0000, #0000ff00").evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    for (const char* bad : {"1: 0, 0.5: 1", "0, 1 Wobbly", "-1: 0", "0,,1"})
        EXPECT_ANY_THROW(Curve::parse(bad)) << bad;
}

TEST(CurveTest, NoEasingButStepJumps) {
    // Neighbouring samples 0.001 apart may differ by 0.02 at most; the range passes both ends
    // slightly.
    for (const eEase ease : enumValues<eEase>())
        for (float t = -0.01f; ease != eEase::Step && t < 1.01f; t += 0.001f)
            ASSERT_NEAR(eased(ease, t), eased(ease, t + 0.001f), 0.02f) << enumName(ease) << " at " << t;
}

} // namespace
} // namespace Engine
