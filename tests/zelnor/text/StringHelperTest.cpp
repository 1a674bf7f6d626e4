/*
 * Checks number formatting by pattern, placeholder filling and the text-to-number parsers, which
 * log a failure and return zero instead of throwing.
 */
#include "zelnor/text/StringHelper.h"

#include "support/EngineTest.h"

namespace Zelnor {
namespace {

using StringHelperTest = Testing::EngineTest;
using namespace StringHelper;

TEST_F(StringHelperTest, FormatsNumbersByPattern) {
    // Halves round away from zero (999.5 gives 1,000), and a negative that rounds to zero loses
    // its sign. With sections for plus, minus and zero, the minus section writes its own sign, so
    // -7 under a bare # gives 7.
    const std::tuple<double, const char*, const char*> cases[] = {
        {-1234567, "N0", "-1,234,567"}, {999.5, "N0", "1,000"},   {0, "#,###", ""},    {5, "00", "05"},
        {0.125, "0.00", "0.13"},        {-0.001, "0.00", "0.00"}, {59.6, "0.", "60"},  {1.5, "0.##", "1.5"},
        {-5, "+#;-#;0", "-5"},          {-7, "+#;#;0", "7"},      {0, "+#;-#;0", "0"}, {5, "+#;-#;0", "+5"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(toString(value, pattern), text) << pattern;
    EXPECT_EQ(toX(1500), "X 1,500");
    EXPECT_EQ(toString(0.1f), "0.1");
}

TEST_F(StringHelperTest, BadPlaceholdersStayAndArgumentsAreNotReread) {
    // Doubled braces become single ones, and the {1} brought in by argument 0 is not filled again.
    EXPECT_EQ(toFormat("{1}{0} {{{0}}} {2} {x} {", "{1}", 7), "7{1} {{1}} {2} {x} {");
}

TEST_F(StringHelperTest, ParsersLogAndGiveZero) {
    EXPECT_EQ(toInt32(" +12\n"), 12);
    EXPECT_EQ(toSingle("1,000.5-"), -1000.5f);
    EXPECT_EQ(toDecimal("0.050").toString(), "0.050");
    EXPECT_EQ(toInt32("2147483648") + toSingle("1e3") + toDecimal("-1.5").toFloat(), 0);
    // The operands of + may be evaluated in any order, so the log order is left open.
    EXPECT_THAT(takeFailures(), testing::UnorderedElementsAre("int.TryParse error 2147483648",
                                                              "float.TryParse error 1e3", "float.TryParse error -1.5"));
}

} // namespace
} // namespace Zelnor
