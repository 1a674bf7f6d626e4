/*
 * Checks the number types and helpers of the game's values: how they are rounded, cut, written as
 * text and chosen at random. Most cases are small tables or single expressions with exact results.
 * The selector tests draw random ids instead, one checking the frequencies and the other a draw at
 * the very top of the range.
 */
#include "support/EngineTest.h"
#include "zelnor/value/LevelExp.h"
#include "zelnor/value/LocalValue.h"
#include "zelnor/value/MathHelper.h"
#include "zelnor/value/ProbabilityHelper.h"
#include "zelnor/value/Ranges.h"

namespace Zelnor {
namespace {

using ValueTest = Testing::EngineTest;
using Kind = LocalValue::eValue;

// Each suffix stands for another factor of 1000: A is 1000, B is 1000^2, Z is 1000^26, AA is
// 1000^27 and ZZ is 1000^702. At most three digits are kept and the rest are cut, not rounded, so
// 1999 gives 1.99A. The negative amount is written out in full.
TEST_F(ValueTest, BigMoneyCutsDigitsOff) {
    const std::pair<BigInteger, const char*> cases[] = {{999, "999"},
                                                        {-5000, "-5,000"},
                                                        {1999, "1.99A"},
                                                        {99'999, "99.9A"},
                                                        {999'999, "999A"},
                                                        {BigInteger::pow(10, 81), "1.00AA"},
                                                        {BigInteger::pow(1000, 703) - 1, "999ZZ"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(BigMoney(value).toString(), text);
    EXPECT_EQ(BigMoney(1.23f, "B").value(), 1'230'000);
    EXPECT_ANY_THROW(BigMoney(1) / 0);
    // One more than the largest amount that ZZ can show, so no suffix is left for it.
    EXPECT_EQ(BigMoney(BigInteger::pow(1000, 703)).toString(), "--");
    EXPECT_EQ(takeFailures().size(), 2u);
}

TEST_F(ValueTest, LocalValuesComputeInTheirOwnKind) {
    // The columns are the start, the amount added and the result after halving. Int gives (4 + 1)
    // / 2 = 2, cut from 2.5; Float gives 1.75 / 2 = 0.875, shown as 0.88; BigInteger cuts 3.5 to
    // 3; Decimal gives exactly 0.3.
    const std::tuple<Kind, const char*, const char*, const char*> cases[] = {{Kind::Int, "4", "1", "2"},
                                                                             {Kind::Float, "1.50", "0.25", "0.88"},
                                                                             {Kind::BigInteger, "6", "1", "3"},
                                                                             {Kind::Decimal, "0.1", "0.50", "0.3"}};
    for (const auto& [kind, start, added, halved] : cases) {
        LocalValue value(start, kind);
        value.add(added);
        value.applyRatio(0.5f);
        EXPECT_EQ(value.value(), halved);
    }
    // JSON keeps the text as it was given, while toSign() formats it to two decimals with a sign.
    EXPECT_EQ(toJson(LocalValue("2.5", Kind::Float)), R"({"m_type":1,"m_value":"2.5"})");
    EXPECT_EQ(LocalValue("2.5", Kind::Float).toSign(), "+2.50");
}

TEST_F(ValueTest, TheSelectorFollowsItsWeights) {
    ProbabilityHelper::Selector selector;
    selector.add(1, 1);
    selector.add(2, 3);
    selector.add(3, 0);
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i)
        ++counts.at(selector.selectId());
    // Id 1 has a weight of 1 in 4, so 1000 of 4000 draws are expected. The standard deviation is
    // about 27, which leaves the tolerance of 100 ample room. Slot 0 would count draws that found
    // no id, and slot 3 the id of weight zero.
    EXPECT_NEAR(counts[1], 1000, 100);
    EXPECT_EQ(counts[0] + counts[3], 0);
}

TEST_F(ValueTest, TheSelectorSurvivesRounding) {
    // After the first weight each small one rounds the total up; added before it they do not.
    ProbabilityHelper::Selector ordered;
    // This is 2^24, from where neighbouring floats are 2 apart: adding 1.01 moves the total by 2.
    // The 9998 small weights add about 19,996 to such a total instead of 10,098, so a draw near
    // its top lies beyond the weights' real sum.
    ordered.add(1, 16'777'216);
    for (int id = 2; id < 10'000; ++id)
        ordered.add(id, 1.01f);
    // Looks for a seed whose first value is at least 0.99999, then gives it to the shared Random
    // so that the selector's draw lands at the top. An id of 0 would mean that the draw ran past
    // the last entry.
    std::uint64_t seed = 0;
    while (Random(seed).value() < 0.99999f)
        ++seed;
    service<Random>().seed(seed);
    EXPECT_NE(ordered.selectId(), 0);
}

TEST_F(ValueTest, RecordsAndMath) {
    LevelExp progress{1, 0};
    // Each level costs 100 and level 3 has no next one. Levels 1 and 2 use up 200 of the 1250; at
    // level 3 the remaining 1050 is capped to that level's cost, 100.
    progress.addExp(
        1250, [](int) { return 100; }, [](int level) { return level < 3 ? level + 1 : 0; });
    EXPECT_EQ(toJson(progress), R"({"level":3,"exp":100})");
    EXPECT_EQ(parseValue<fMinMax>("0.5 2"), fMinMax(0.5f, 2));
    // Results are cut, not rounded: 5.55 becomes 5, and below 1234.5 becomes 1234. The quotient of
    // two big integers keeps three decimals.
    EXPECT_EQ(iMinMax(0, 10).lerp(0.555f), 5);
    EXPECT_EQ(MathHelper::multiply(1000, 1.2345), 1234);
    EXPECT_EQ(MathHelper::divide(BigInteger(10), BigInteger(3)), 3.333);
    EXPECT_NEAR((MathHelper::getForward2DRotation({0, -1, 0}) * Vec3(1, 0, 0)).y, -1, 1e-5);
}

} // namespace
} // namespace Zelnor
