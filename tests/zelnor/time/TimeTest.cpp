/*
 * Checks the nested pause, cooldown ends, the interval timer and calendar arithmetic against the
 * test's own clock, which stepSeconds moves on.
 */
#include "support/EngineTest.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/time/UpdateTimer.h"

namespace Zelnor {
namespace {

using TimeTest = Testing::EngineTest;

TEST_F(TimeTest, OnlyTheLastResumeRestoresTheScale) {
    TimeHelper::writeTimeScale(2);
    TimeHelper::pause();
    TimeHelper::pause();
    // Two pauses need two resumes; the first one leaves the scale at 0.
    TimeHelper::resume();
    EXPECT_EQ(TimeHelper::timeScale(), 0);
    TimeHelper::resume();
    EXPECT_EQ(TimeHelper::timeScale(), 2);
}

TEST_F(TimeTest, CooldownsAndTimers) {
    const Ticks end = TimeHelper::getCoolTime(2);
    EXPECT_EQ(TimeHelper::getRemainSecond(end), 1);
    EXPECT_TRUE(TimeHelper::isCoolTime(end));
    stepSeconds(2.1f);
    EXPECT_FALSE(TimeHelper::isCoolTime(end));
    EXPECT_EQ(DateTime(TimeHelper::calcDailyCoolTime(3600)).toString(), "01/07/2027 01:00:00");

    UpdateTimer timer;
    timer.initialize(0.5f);
    // Three calls add up to 0.6 and pass 0.5. The surplus 0.1 is dropped; if it were carried over,
    // a later firing would come before its third call.
    for (int call = 1; call <= 9; ++call)
        EXPECT_EQ(timer.update(0.2f), call % 3 == 0);
}

TEST_F(TimeTest, Calendar) {
    EXPECT_EQ(DateTimeHelper::parse("12/18/2026 08:05:00"), DateTime(2026, 12, 18, 8, 5));
    // The day is held to the length of the month, so 31 January plus one month is 29 February in a
    // leap year.
    EXPECT_EQ(DateTime(2028, 1, 31).addMonths(1), DateTimeHelper::tryParseExact("2028-02-29", "yyyy-MM-dd"));
    for (const char* bad : {"2027-02-29", "2027-2-01", "2027-02-01 ", ""})
        EXPECT_FALSE(DateTimeHelper::tryParseExact(bad, "yyyy-MM-dd")) << bad;
    EXPECT_EQ(DateTime::today().dayOfWeek(), 3);
    // Weeks start on Monday and belong to the year that holds their Thursday, so this Sunday still
    // counts to the year before.
    EXPECT_EQ(DateTime(2027, 1, 3).weekOfYear(), 53);
    EXPECT_EQ(DateTime(2025, 12, 29).weekOfYear(), 1);
}

} // namespace
} // namespace Zelnor
