#include "zelnor/routine/CoroutineHelper.h"

#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "zelnor/cooltime/CoolTimeHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {
namespace {

using testing::ElementsAre;

struct CoroutineHelperTest : Testing::EngineTest {
    CoroutineHelperTest() { step(); }

    // A final value is marked with "!".
    auto record() {
        return [this](float value, bool isDone) { seen.push_back(fmt::format("{:.1f}{}", value, isDone ? "!" : "")); };
    }

    const CoroutineHelper::ChangeType twoFrames = CoroutineHelper::createTimeType(2 * frameTime);
    Ref<CoroutineHelper> runner = Object::create("Runner")->add<CoroutineHelper>();
    std::vector<std::string> seen;
};

TEST_F(CoroutineHelperTest, AValueReachesItsDestinationAndIsThenReportedDone) {
    runner->changeValue(0, 7, runner->createTimeType(-1), record());
    runner->changeValue(3, 3, runner->createSpeedType(1), record());
    runner->changeValue(4, 2, runner->createSpeedType(1 / frameTime), record());
    step(5);
    EXPECT_THAT(seen, ElementsAre("7.0!", "3.0!", "3.0", "2.0", "2.0!"));
}

TEST_F(CoroutineHelperTest, OnlyUnscaledAnimationsEndDuringAPause) {
    TimeHelper::pause();
    step();
    BigInteger big;
    runner->changeValue(0, 1, twoFrames, record());
    runner->changeBigValue(BigInteger(0), BigInteger(1000), 0.1f, true, [&](const BigInteger& v, bool) { big = v; });
    step(10);
    EXPECT_THAT(seen, testing::Each("0.0"));
    EXPECT_EQ(big.toString(), "1000");
}

TEST_F(CoroutineHelperTest, EvenTheFirstStepCanReplaceItsOwnAnimation) {
    CoroutineHelper::Data data;
    data.enumerator = runner->coChangeValue(0.f, 1.f, twoFrames, [&](float, bool) {
        data.stop();
        data.enumerator = runner->coChangeValue(10.f, 20.f, twoFrames, record());
        runner->start(data);
    });
    runner->start(data);
    step();
    data.stop();
    step(5);
    EXPECT_THAT(seen, ElementsAre("15.0", "20.0"));
}

TEST_F(CoroutineHelperTest, AFadeOutlivesItsRoutineAndSkipsWhatIsDestroyed) {
    const auto kept = Object::create("Kept")->add<Image>();
    const auto lost = Object::create("Lost")->add<Image>();
    const auto fail = [] { ADD_FAILURE(); };
    lost->startRoutine(runner->coFadeIn(std::vector{kept, lost}, twoFrames, fail));
    runner->fadeInToOut(lost, twoFrames, 0, fail);
    runner->start(runner->coChangePosition(kept->object(), lost->object(), twoFrames, {}));
    lost->object().destroy();
    step(10);
    EXPECT_EQ(kept->color.a, 0);
}

TEST_F(CoroutineHelperTest, FadingInToOutIsDoneOnlyOnce) {
    runner->fadeInToOut(twoFrames, 0, record());
    step(10);
    EXPECT_THAT(seen, ElementsAre("0.5", "1.0", "1.0", "0.5", "0.0", "0.0", "0.0!"));
}

TEST_F(CoroutineHelperTest, PingPongReportsEachLegAndLoopsAtMostOnceAFrame) {
    int cycles = 0;
    runner->pingPongValue(1, 2, twoFrames, false, record());
    runner->pingPongValue(
        1, 2, runner->createTimeType(0), true, [](float, bool) {}, [&] { ++cycles; });
    step(9);
    EXPECT_THAT(seen, ElementsAre("1.5", "2.0", "2.0!", "1.5", "1.0", "1.0!"));
    EXPECT_EQ(cycles, 10);
}

TEST_F(CoroutineHelperTest, RattlingAlternatesBetweenItsRanges) {
    std::vector<float> angles;
    runner->start(runner->coRattling({-5, -5}, {9, 9}, frameTime, 3, 0, [&](float a) { angles.push_back(a); }));
    step(10);
    EXPECT_THAT(angles, ElementsAre(9, -5, 9));
}

TEST_F(CoroutineHelperTest, CountdownsReportBeforeAnyTimeHasPassed) {
    const auto count = [this](bool isDone, double left) { record()(static_cast<float>(left), isDone); };
    runner->updateCoolTimeDt(5, count, false, 2);
    runner->Dispose();
    runner->updateCoolTime(DateTime::now().addSeconds(1.5), true, count);
    stepSeconds(3);
    EXPECT_THAT(seen, ElementsAre("3.0", "1.5", "0.5", "0.0!"));
}

struct CoolTimeWatcher : Component {
    void onStart(std::int64_t) { seen.push_back("start"); }
    void onEnd(std::int64_t) { seen.push_back("end"); }
    void onUpdate(std::int64_t, int h, int m, int s) { seen.push_back(fmt::format("{}:{}:{}", h, m, s)); }
    void cancel(std::int64_t id) { CoolTimeHelper::instance()->restart(id, 0); }

    std::vector<std::string> seen;
};

TEST_F(CoroutineHelperTest, ACoolTimeLoopsUntilItsOwnCallbackCancelsIt) {
    const auto helper = Object::create("CoolTimes")->add<CoolTimeHelper>();
    CoolTimeWatcher* watcher = Object::create("Watcher")->add<CoolTimeWatcher>().get();
    const auto listener = helper->addListener(7, 0, 2, true);
    EXPECT_EQ(helper->addListener(7, 0, 99, false), listener);
    helper->regist({7, {watcher, &CoolTimeWatcher::onStart}, {watcher, &CoolTimeWatcher::onEnd}});
    helper->start(7);
    helper->start(7);
    stepSeconds(4.5f);
    EXPECT_TRUE(helper->isCoolTime(7));
    helper->regist({.id = 7, .end = {watcher, &CoolTimeWatcher::cancel}});
    stepSeconds(5);
    EXPECT_EQ(helper->getCoolTime(7), 0);

    helper->unregist({.id = 7, .start = {watcher, &CoolTimeWatcher::onStart}});
    helper->regist({.id = 7, .update = {watcher, &CoolTimeWatcher::onUpdate}});
    helper->restart(7, DateTime::now().addSeconds(65.9).ticks());
    stepSeconds(1.5f);
    helper->delListener(7);
    stepSeconds(2);
    EXPECT_THAT(watcher->seen, ElementsAre("start", "end", "end", "end", "0:1:5", "0:1:4"));
    helper->stop(7);
    EXPECT_THAT(takeFailures(), ElementsAre("failed find cooltime listener id 7"));
}

} // namespace
} // namespace Zelnor
