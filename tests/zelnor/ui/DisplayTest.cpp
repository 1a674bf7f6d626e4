/*
 * Checks gauges, level bars, countdowns, counting values, huds, toasts and the fading loading
 * screen by their visible text, size and position after stepped time. Most gauge and text tests
 * share one small tree with a label and a bar. The hud tests take huds from a pool, start them on
 * a target and read their position in the canvas; one world unit measures 80 canvas units there,
 * with the camera at x 3.
 */
#include "zelnor/scene/UISceneLoaderFade.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/FrameworkTest.h"
#include "zelnor/ui/gauge/UICoolTime.h"
#include "zelnor/ui/gauge/UILevelExp.h"
#include "zelnor/ui/gauge/UIValue.h"
#include "zelnor/ui/window/UIToastMsg.h"

namespace Zelnor {
namespace {

using Testing::IsAbout;

// Counts what the hud is told after it moves.
class TrackingHud : public UIHud {
public:
    std::vector<Object*> told;

protected:
    // Stores only the address, so the list can still be compared after a target has moved.
    void updateSyncPosition(Object& positionObject) override { told.push_back(&positionObject); }
};

REGISTER_COMPONENT(TrackingHud);

struct DisplayTest : FrameworkTest {
    // The components, over a label "Text" and a bar "Bar" 300 wide.
    template <class T>
    Ref<T> showWithBar(const std::string& components, const std::string& type = "SizeDelta") {
        // The components sit on the root, so their markup can name Text and Bar as children or use
        // a dot for the root itself. The type selects what a gauge changes on the bar: SizeDelta
        // its width, FillAmount the fill of its image.
        return show<T>("<Object>" + components + R"(<Object name="Text"><Label/></Object>
            <Object name="Bar" size="300 20"><Image/><UIGaugeImage m_type=")" +
                       type + R"("/></Object></Object>)");
    }
};

TEST_F(DisplayTest, AGaugeGrowsFromItsLeftEdgeInTimeProportionalToTheChange) {
    const auto gauge = showWithBar<UIGauge>(R"(<UIGauge m_bar="Bar" m_value="Text"/>)");
    gauge->setValue(50, 200);
    EXPECT_EQ(textOf("Text"), "25%");
    // 50 of 200 is 25%, which is 75 of the 300 width. The position -150 is the left edge of the
    // full bar, so the right end is the one that moves.
    EXPECT_THAT(named("Bar").rect().size(), IsAbout(75, 20));
    EXPECT_THAT(named("Bar").localPosition(), IsAbout(-150, 0));

    int ends = 0;
    gauge->setAnimation(150, [&] { ++ends; });
    // The change from 50 to 150 is half the gauge; its end must fall between 0.4 and 0.6 seconds.
    stepSeconds(0.4f);
    EXPECT_EQ(ends, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(textOf("Text"), "75%");
    gauge->object().setActive(false);
    // On a hidden gauge the animation finishes within the call and still runs its callback. 300 is
    // above the maximum of 200 and shows as 100%.
    gauge->setAnimation(300, [&] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(textOf("Text"), "100%");
}

TEST_F(DisplayTest, ExperiencePassesThroughEachLevel) {
    const auto exp = showWithBar<UILevelExp>(R"(<UIGauge m_bar="Bar"/><UILevelExp m_levelText="Text" m_exp="."/>)");
    exp->setImmediately({3, 40}, 100);
    exp->setAnimation({5, 30}, 200);
    // The times add up to 0.2, 0.6 and 1 second. Level 4 has to be seen on the way, so the bar
    // fills once per level instead of going straight to the goal.
    for (const auto& [seconds, level] : {std::pair(0.2f, "Lv 3"), {0.4f, "Lv 4"}, {0.4f, "Lv 5"}}) {
        stepSeconds(seconds);
        EXPECT_EQ(textOf("Text"), level);
    }
    // The new maximum applies at the end: 30 of 200 is 15%, or 45 of 300.
    EXPECT_THAT(named("Bar").rect().size(), IsAbout(45, 20));
}

TEST_F(DisplayTest, ADurationCountsDownOnceAndStartsOverWhenShownAgain) {
    const auto timer =
        showWithBar<UICoolTimeDt>(R"(<UICoolTimeDt m_coolTimeText="Text" m_coolTimeGauge="Bar"/>)", "FillAmount");
    int ends = 0;
    // The last argument is time already spent: 5 less 2 leaves 3 seconds and a fill of 3/5.
    timer->start(
        5, [&] { ++ends; }, {}, false, 2);
    EXPECT_EQ(textOf("Text"), "00:00:03");
    EXPECT_FLOAT_EQ(named("Bar").get<Image>()->fill, 0.6f);
    timer->object().setActive(false);
    timer->object().setActive(true);
    // Being shown again restarts the full 5 seconds without the 2 already spent. Had it gone on
    // from 3, or started with 3, it would be over by now.
    stepSeconds(4);
    EXPECT_TRUE(timer->isCoolTime());
    stepSeconds(2);
    EXPECT_FALSE(timer->isCoolTime());
    EXPECT_EQ(ends, 1);
}

TEST_F(DisplayTest, ADateStaysTrueToTheClockWhileHidden) {
    const auto timer = showWithBar<UICoolTimeDate>(R"(<UICoolTimeDate m_coolTimeText="Text" m_defaultText="Ready"/>)");
    EXPECT_EQ(textOf("Text"), "Ready");
    int ends = 0;
    timer->start(TimeHelper::getCoolTime(3726), 0, [&] { ++ends; });
    EXPECT_EQ(textOf("Text"), "01:02:05");
    timer->object().setActive(false);
    // The wall clock moves on while the timer is hidden. As the end is a fixed moment, 3725
    // seconds less 3723 leaves 2, whereas a duration would start over.
    service<Clock>().advanceVirtualWallClock(3723 * ticksPerSecond);
    timer->object().setActive(true);
    EXPECT_EQ(textOf("Text"), "00:00:02");
    stepSeconds(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(DisplayTest, AValueCountsExactlyThroughAPauseAndItsPulseLeavesNoTrace) {
    const auto value =
        showWithBar<UIValue>(R"(<UIValue m_valueText="Text"><m_valueEffect scaleObject="Text"/></UIValue>)");
    // Too large for 32 bits and for exact steps in a float, so a count that went through either
    // would show wrong digits.
    constexpr std::int64_t from = 5'000'000'001;
    std::vector<std::int64_t> shown{from};
    const auto note = [&](std::int64_t number) { shown.push_back(number); };
    value->setValue(from, true, false, note);
    TimeHelper::pause();
    value->setValue(from + 90, true, true, note);
    constexpr Color red{1, 0, 0};
    // Set while the count is running; the effect must not put an older colour back when it ends.
    value->setValueColor(red);
    stepSeconds(0.5f);
    // The numbers passed to the callback may repeat but must not go back, and more than 8 entries
    // show that the value counts up instead of jumping.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(shown.size(), 8u);
    EXPECT_EQ(textOf("Text"), "5,000,000,091");
    EXPECT_EQ(named("Text").get<Label>()->color, red);

    value->setValue(BigMoney(1230), true);
    EXPECT_GT(named("Text").localScale().x, 1);
    // Hiding cuts the pulse short and must restore the scale, or the label would stay enlarged.
    value->object().setActive(false);
    EXPECT_EQ(named("Text").localScale().x, 1);
    value->setValue(BigMoney(1230), true);
    EXPECT_EQ(textOf("Text"), "1.23A");
}

TEST_F(DisplayTest, AHudFollowsItsTargetWithinItsParentAndUnregistersInItsPool) {
    writeAsset("Hud.xml", R"(<Object size="40 40"><UIHud m_localOffset="0 10 0"/></Object>)");
    PoolHelper::instance()->createPool("Hud", 1, 4, true, false, 1);
    Ref<UIHud> hud;
    // The callback has run by the time pop returns, so the reference can be used right below.
    PoolHelper::instance()->pop<UIHud>("Hud", [&](Ref<UIHud> popped) { hud = popped; });
    const auto target = make(R"(<Object pos="4 2"/>)");
    const UICanvas& canvas = ui->canvasGroup().getFirstCanvas();
    UIHelper::setParent(canvas.safeArea(), hud->object(), SetParentOption::notFullAndReset());
    hud->initialize(target, canvas.rtCanvas(), canvas.rtSafeArea(), Camera::main(), true);
    // The target is 1 unit right of the camera, which gives 80; the 10 is the local offset.
    EXPECT_THAT(hud->object().localPosition(), IsAbout(80, 10));
    target->setPosition({40, 2, 0});
    step();
    target->destroy();
    step(2);
    // Unbounded, the hud would be at 37 times 80. It is held at 620, half its width of 40 inside
    // the edge at 640, and stays there after its target is gone.
    EXPECT_THAT(hud->object().localPosition(), IsAbout(620, 10));
    EXPECT_TRUE(ui->hudHelper().find<UIHud>()->isExist(hud->object().instanceId()));
    hud->Dispose();
    EXPECT_FALSE(ui->hudHelper().isExist(*hud));
}

// Huds follow in one list: one that leaves it, at any place, leaves the others following.
TEST_F(DisplayTest, HudsFollowUntilPutAwayOrDeactivatedButNotWhenDisabled) {
    writeAsset("Hud.xml", R"(<Object size="40 40"><UIHud m_isRegist="false"/></Object>)");
    PoolHelper::instance()->createPool("Hud", 4, 4, true, false, 1);
    const UICanvas& canvas = ui->canvasGroup().getFirstCanvas();
    const auto target = make(R"(<Object pos="4 2"/>)");
    std::vector<Ref<UIHud>> huds;
    for (int i = 0; i < 4; ++i)
        PoolHelper::instance()->pop<UIHud>("Hud", [&](Ref<UIHud> popped) {
            UIHelper::setParent(canvas.safeArea(), popped->object(), SetParentOption::notFullAndReset());
            popped->initialize(target, canvas.rtCanvas(), canvas.rtSafeArea(), Camera::main(), false);
            huds.push_back(popped);
        });
    ASSERT_EQ(huds.size(), 4u);
    EXPECT_EQ(ui->hudHelper().followers().size(), 4u);

    huds[0]->Dispose();
    // Deactivating takes a hud off the list, and activating it again does not put it back.
    // Disabling the component leaves it on, so huds 2 and 3 remain.
    huds[1]->object().setActive(false);
    huds[1]->object().setActive(true);
    huds[2]->setEnabled(false);
    EXPECT_EQ(ui->hudHelper().followers().size(), 2u);
    target->setPosition({6, 2, 0});
    step();
    // Hud 1 keeps its old place, while the other two go to 3 units times 80.
    EXPECT_THAT(huds[1]->object().localPosition(), IsAbout(80, 0));
    EXPECT_THAT(huds[2]->object().localPosition(), IsAbout(240, 0));
    EXPECT_THAT(huds[3]->object().localPosition(), IsAbout(240, 0));
    // A hud over a target that stands still follows the camera.
    const Vec3 cameraAt = Camera::main()->object().position();
    // Moving the camera by 2 leaves the target 1 unit away, hence 80 again.
    Camera::main()->object().setPosition(cameraAt + Vec3(2, 0, 0));
    step();
    EXPECT_THAT(huds[3]->object().localPosition(), IsAbout(80, 0));
    Camera::main()->object().setPosition(cameraAt);

    // Starting with a null target takes the hud off the list; hud 2 leaves it by being destroyed.
    huds[3]->startSyncPosition(nullptr, canvas.rtCanvas(), canvas.rtSafeArea(), Camera::main(), false);
    huds[2]->object().destroy();
    step();
    EXPECT_EQ(ui->hudHelper().followers().size(), 0u);
}

// A hud that follows is told of its target once a frame, moved or not, from the frame it starts; one placed once is
// not.
TEST_F(DisplayTest, AHudIsToldOfItsTargetOnceAFrameWhileItFollows) {
    writeAsset("Follows.xml", R"(<Object size="40 40"><TrackingHud m_isRegist="false"/></Object>)");
    writeAsset("Placed.xml",
               R"(<Object size="40 40"><TrackingHud m_isRegist="false" m_isUpdatePosition="false"/></Object>)");
    PoolHelper::instance()->createPool("Follows", 1, 1, true, false, 1);
    PoolHelper::instance()->createPool("Placed", 1, 1, true, false, 1);
    const UICanvas& canvas = ui->canvasGroup().getFirstCanvas();
    const auto target = make(R"(<Object pos="4 2"/>)");
    std::map<std::string, Ref<TrackingHud>> huds;
    for (const std::string name : {"Follows", "Placed"})
        PoolHelper::instance()->pop<TrackingHud>(name, [&](Ref<TrackingHud> popped) {
            UIHelper::setParent(canvas.safeArea(), popped->object(), SetParentOption::notFullAndReset());
            popped->initialize(target, canvas.rtCanvas(), canvas.rtSafeArea(), Camera::main(), false);
            huds[name] = popped;
        });
    ASSERT_EQ(huds.size(), 2u);
    const Ref<TrackingHud> follows = huds["Follows"];
    // The first notice comes during initialize, before any frame has been stepped.
    EXPECT_EQ(follows->told, std::vector<Object*>{target.get()});
    step(2);
    target->setPosition({6, 2, 0});
    step();
    UIHudPositionSync::setOncePosition({.sourceMono = follows,
                                        .targetObject = target,
                                        .rtCanvas = canvas.rtCanvas().object(),
                                        .rtSafeArea = canvas.rtSafeArea().object(),
                                        .camera = Camera::main()});
    // One notice from the start and three from the stepped frames. Placing the hud once through
    // setOncePosition adds none.
    EXPECT_EQ(follows->told, std::vector<Object*>(4, target.get()));
    // The target has moved to 6, but this hud stays where initialize put it.
    EXPECT_THAT(huds["Placed"]->object().localPosition(), IsAbout(80, 0));
    EXPECT_TRUE(huds["Placed"]->told.empty());
    follows->Dispose();
    step();
    EXPECT_EQ(follows->told.size(), 4u);
}

TEST_F(DisplayTest, AToastReturnsToItsPoolAfterThreeSeconds) {
    writeAsset("Toast.xml", R"(<Object><UiGroup/><Label/><UIToastMsg m_msg="."/></Object>)");
    PoolHelper::instance()->createPool("Toast", 1, 4, true, false, 1);
    UIToastMsg::create(m_canvas, "Toast", "Saved");
    const auto toast = m_canvas->getInChildren<UiGroup>();
    stepSeconds(1.5f);
    EXPECT_EQ(toast->alpha, 1);
    EXPECT_EQ(textOf("Toast"), "Saved");
    // 3.3 seconds have now passed, enough for the three on screen and the way back to the pool,
    // which leaves the object inactive.
    stepSeconds(1.8f);
    EXPECT_FALSE(toast->object().isActive());
}

TEST_F(DisplayTest, AFadingLoadingScreenCoversTheSceneBeforeItGoesOn) {
    const auto screen = showWithBar<UISceneLoaderFade>(
        R"(<UiGroup/><UIGauge m_value="Text"/><UISceneLoaderFade m_canvasGroup="." m_progressGauge="."/>)");
    // An impossible alpha marks that the callback has not run; it is to run only once the screen
    // is fully opaque.
    float alpha = -1;
    screen->start([&] { alpha = screen->object().get<UiGroup>()->alpha; });
    stepSeconds(0.4f);
    EXPECT_EQ(alpha, -1);
    stepSeconds(0.2f);
    EXPECT_EQ(alpha, 1);
    screen->setProgress(0.5f);
    EXPECT_EQ(textOf("Text"), "50%");
    screen->end();
    stepSeconds(0.7f);
    // The reference turns false because the screen destroys itself after fading out.
    EXPECT_FALSE(screen);
}

} // namespace
} // namespace Zelnor
