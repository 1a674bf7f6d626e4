/*
 * Tests how windows, message boxes and panels open, hide one another and close, driven through the
 * fixture's ui object. The fixture writes four small templates, and each test builds a data record
 * that names a template and hands it to ui. Hiding and showing are checked straight after a call,
 * while a destroyed window is looked for after step() or stepSeconds(), when its Ref has turned
 * false. Taps go to (0, 0), where the templates put their buttons.
 */
#include "engine/render/Screen.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/FrameworkTest.h"

namespace Zelnor {
namespace {

using eInactive = UIWindowData::eInactiveCurrent;

struct WindowTest : FrameworkTest {
    WindowTest() {
        writeAsset("Plain.xml", "<Object><UIWindow/></Object>");
        writeAsset("Panel.xml", "<Object><UIPanel/></Object>");
        // Open and Close last 0.25 s and end with the event that finishes the transition, so the
        // tests' waits of 0.4 s run past both. Close fills the middle of the screen for taps at
        // (0, 0); Block is stretched over the whole window and is what m_block refers to.
        writeAsset("Animated.xml", R"(<Object>
            <UIWindow m_block="Block"/>
            <Animator isUnscaledTime="true" default="Idle"><clips>
              <Clip name="Idle" length="0.1"/>
              <Clip name="Open" motion="1" length="0.25"><Event name="onAnimationOpenEndEvent"/></Clip>
              <Clip name="Close" motion="2" length="0.25"><Event name="onAnimationCloseEndEvent"/></Clip>
            </clips></Animator>
            <Object name="Close" size="100 100"><Image/><Button onClick="UIWindow.onClose"/></Object>
            <Object name="Block" anchor="stretch"><Image/></Object>
          </Object>)");
        // Ok and Center share the same spot, so one tap at (0, 0) answers either kind of box,
        // provided that the button the box does not use is out of the way.
        writeAsset("Box.xml", R"(<Object>
            <UIMsgBox m_body="Body" m_ok="Ok" m_center="Center"/>
            <Object name="Body"><Label/></Object>
            <Object name="Ok" size="100 100"><Image/><Button onClick="UIMsgBox.onOk"/></Object>
            <Object name="Center" size="100 100"><Image/><Button onClick="UIMsgBox.onCenter"/></Object>
          </Object>)");
    }

    // Makes a fresh record on each call, so two records of one name are separate entries that
    // share nothing but the name and the template.
    template <class Data = UIWindowData>
    static std::shared_ptr<Data> record(std::string name, std::string path = "Plain") {
        auto data = std::make_shared<Data>();
        data->name = std::move(name);
        data->resPath = std::move(path);
        return data;
    }
    // The returned Ref doubles as a probe: it tests false once its window is destroyed. By default
    // the window beneath is hidden at once; pass Lazy to hide it later.
    Ref<UIWindow> open(std::string name, std::string path = "Plain", eInactive inactive = eInactive::Immediately) {
        const auto data = record(std::move(name), std::move(path));
        data->inactiveCurrent = inactive;
        return ui->openWindow(data);
    }
};

TEST_F(WindowTest, AWindowListedTwiceIsKeptUntilItsLastRecordGoes) {
    const auto a = open("A");
    const auto b = open("B");
    EXPECT_FALSE(a->object().isActive());
    EXPECT_EQ(open("A"), a);

    // The list is now A, B, A with a single A window. Going back drops the upper A record and
    // shows B, but must not close A, since the lower record still needs it.
    ui->backWindow();
    step();
    EXPECT_FALSE(a->object().isActive());
    EXPECT_TRUE(b->object().isActive());
    EXPECT_FALSE(a->isClosing());
    ui->backWindow();
    step();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a->object().isActive());
    // The last window can be closed too; after that the list is empty and backWindow() reports
    // false.
    EXPECT_TRUE(ui->backWindow());
    EXPECT_FALSE(ui->backWindow());
}

// B's tap comes right after it opens and must be swallowed, with A still visible beneath. A is
// hidden after the 0.25 s opening has run out. Closing works the other way round: A is shown as
// soon as B starts to close, and B is gone once its Close clip has ended.
TEST_F(WindowTest, TapsAreBlockedWhileItOpensAndALazyOneHidesWhatIsBeneathLate) {
    const auto a = open("A", "Animated");
    stepSeconds(0.4f);
    const auto b = open("B", "Animated", eInactive::Lazy);
    tap({0, 0});
    EXPECT_FALSE(b->isClosing());
    EXPECT_TRUE(a->object().isActive());
    stepSeconds(0.4f);
    EXPECT_FALSE(a->object().isActive());

    tap({0, 0});
    EXPECT_TRUE(b->isClosing());
    EXPECT_TRUE(a->object().isActive());
    stepSeconds(0.4f);
    EXPECT_FALSE(b);
    EXPECT_EQ(ui->getCurrentWindow(), a);
}

// B hides A a single step into A's opening, which interrupts the Open clip. If A waited for that
// clip's end event to lift its block, it would stay deaf to taps after its return.
TEST_F(WindowTest, AWindowHiddenWhileOpeningTakesTapsWhenItReturns) {
    const auto a = open("A", "Animated");
    step();
    open("B")->onClose();
    step();
    tap({0, 0});
    EXPECT_TRUE(a->isClosing());
}

TEST_F(WindowTest, LayersAreInheritedAndAFailedOpenChangesNothing) {
    EXPECT_EQ(open("First")->object().path(), m_scene->name() + "/Medium/SafeArea/First");
    const auto data = record("Low");
    data->layer = eUILayer::Bottom;
    ui->openWindow(data);
    // Next names no layer of its own, yet lands in the first safe area because the current window,
    // Low, is in the Bottom layer.
    const auto next = open("Next");
    EXPECT_EQ(next->object().parent(), ui->canvasGroup().getFirstSafeArea());

    const auto orphan = record("Orphan");
    // The parent is set but its object is gone after the step, which is a different case from a
    // record without a parent.
    orphan->parent = Object::create("Gone");
    (*orphan->parent)->destroy();
    step();
    EXPECT_FALSE(ui->openWindow(orphan));
    EXPECT_FALSE(open("Missing", "NoSuchTemplate"));
    // Both opens are refused, but just one failure is recorded between them. Next must stay
    // current and visible, so a refused open may not hide it first.
    EXPECT_EQ(takeFailures().size(), 1u);
    EXPECT_TRUE(ui->isCurrentWindow("Next") && next->object().isActive());
}

TEST_F(WindowTest, CanvasesKeepTheReferenceHeightOnlyOnScreensWiderThanIt) {
    const Ref<Object> canvas = make("<Object use='UI/Kit/Canvas'><AutoReferenceResolutionMatch/></Object>");
    // The sides' ratios are about 2.22, 1.6 and 1.33. Only the first is wide enough for a match of
    // 1, which scales by height; the others get 0, which scales by width.
    const std::pair<IVec2, float> cases[] = {{{2400, 1080}, 1.f}, {{1600, 1000}, 0.f}, {{1024, 768}, 0.f}};
    for (const auto& [size, match] : cases) {
        service<Screen>().size = size;
        step();
        EXPECT_EQ(canvas->get<Canvas>()->match, match) << size.x;
    }
}

TEST_F(WindowTest, ClosingAllSparesOnlyWhatIsNeverDestroyed) {
    const auto kept = record("Kept");
    kept->isDontDestroy = true;
    const auto window = ui->openWindow(kept);
    int destroyed = 0;
    const auto other = record("Other");
    other->destroyCallback = [&] { ++destroyed; };
    ui->openWindow(other);
    ui->closeAllWindow();
    step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ui->windowCount(), 1);
    // Kept survived, so opening its name again gives the same window instead of a second one. Top
    // then covers it, and closing down to Kept must make it visible again.
    EXPECT_EQ(open("Kept"), window);
    open("Top");
    ui->closeUntilTargetWindow("Kept");
    EXPECT_TRUE(window->object().isActive());
}

// The upper box's callback records which window is current when it runs. It reads UIMsgBox_1, the
// lower box, so the upper one has left the list before it answers. The pause outlasts it because
// the lower box holds one too.
TEST_F(WindowTest, BoxesStackCloseBeforeTheyAnswerAndAlwaysReleaseTheirPause) {
    std::string answers;
    ui->openCenterMsgBox("", "Lower", "Box", [&] { answers += "center"; })->setPause(true);
    ui->openOkCancelMsgBox("", "Upper", "Box", [&] {
          answers += ui->getCurrentWindow()->object().name();
      })->setPause(true);
    EXPECT_EQ(m_scene->resolveBelow("Boxes/UIMsgBox_2/Body").get<Label>()->text, "Upper");
    tap({0, 0});
    EXPECT_TRUE(TimeHelper::isPause());
    // Going back closes the lower box without its callback: "center" is not added to the answers,
    // but the pause is released.
    ui->backWindow();
    EXPECT_EQ(answers, "UIMsgBox_1");
    EXPECT_FALSE(TimeHelper::isPause());

    ui->openCenterMsgBox("", "", "Box")->setPause(true);
    ui->closeAllWindow();
    EXPECT_FALSE(TimeHelper::isPause());
}

// Opening First a second time returns the existing panel and leaves Second current. Disposing of
// the scene must empty the lists of both panels and windows, or names from the old scene would
// still count as open.
TEST_F(WindowTest, PanelsAreHeldByNameAndASceneChangeForgetsEverything) {
    const auto first = ui->openPanel(record<UIPanelData>("First", "Panel"));
    const auto second = ui->openPanel(record<UIPanelData>("Second", "Panel"));
    EXPECT_EQ(ui->openPanel(record<UIPanelData>("First", "Panel")), first);
    EXPECT_EQ(ui->getCurrentPanel(), second);
    ui->closeAllPanel();
    step();
    EXPECT_FALSE(first || second);

    ui->openPanel(record<UIPanelData>("First", "Panel"));
    open("A");
    UIScene::instance()->Dispose();
    EXPECT_FALSE(ui->isOpenPanel("First") || ui->isOpenWindow("A") || ui->backWindow());
}

} // namespace
} // namespace Zelnor
