/*
 * Builds single controls from markup, drives them with simulated presses, moves and stepped time,
 * and checks what they report and where their parts end up. Markup handlers such as
 * Responder.onResponse are found by component and method name, so the helper components here are
 * registered before use. Pointer positions share the centred coordinates of the objects, which is
 * why a tap at 0, 0 hits a control that has no position of its own.
 */
#include "zelnor/ui/FrameworkTest.h"
#include "zelnor/ui/button/UIAutoHoldButton.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/button/UIKeepClickButton.h"
#include "zelnor/ui/button/UIToggleButton.h"
#include "zelnor/ui/motion/UIDragWidget.h"
#include "zelnor/ui/motion/UIRollingObject.h"
#include "zelnor/ui/motion/UIStickController.h"
#include "zelnor/ui/motion/UIVerticalDrawSpriteSelector.h"

namespace Zelnor {
namespace {

using ControlTest = FrameworkTest;
using Testing::IsAbout;

struct Responder : Component {
    // Makes the method reachable by name for onClick and m_onResponse in the markup.
    static void describe(Fields<Responder>& f) { f.method("onResponse", &Responder::onResponse); }
    void onResponse(int id) { ids.push_back(id); }
    std::vector<int> ids;
};
REGISTER_COMPONENT(Responder);

TEST_F(ControlTest, AButtonThatOnlyLooksOffStillClicksAndKeepsALookSetWhileHidden) {
    // The raw string needs its own delimiter, because the handler call inside contains a closing
    // parenthesis followed by a quote.
    const auto button = show<UIInteractableButton>(R"x(<Object name="Top" active="false"><Responder/>
        <Object name="Buy" size="100 100"><Image/><Button onClick="Responder.onResponse(1)"/>
          <UIInteractableButton m_notInteractableObjects="Lock">
            <m_imageInfos><Info image="." notInteractableColor="#ff0000"/></m_imageInfos>
          </UIInteractableButton>
          <Object name="Lock"/>
        </Object>
      </Object>)x");
    // Called while the parent is inactive, so the look has to survive until the object is shown.
    // The second argument turns off only the look: the tap after it still counts, while the one
    // after the plain call does not.
    button->setInteractable(false, true);
    named("Top").setActive(true);
    EXPECT_TRUE(named("Lock").isActive());
    EXPECT_EQ(colorAt({0, 0}), "#ff0000");
    tap({0, 0});
    button->setInteractable(false);
    tap({0, 0});
    EXPECT_EQ(named("Top").get<Responder>()->ids.size(), 1u);
}

TEST_F(ControlTest, ARadioGroupTellsItsHandlerTheIdBeforeItSwitches) {
    const auto group = show<UIToggleButtonGroup>(R"(<Object>
        <Responder/><UIToggleButtonGroup m_onResponse="Responder.onResponse"/>
        <Object name="Two"><UIToggleButton m_id="2"/></Object>
        <Object name="Three" size="100 100"><Image/><Button onClick="UIToggleButton.onClick"/><UIToggleButton m_id="3"/></Object>
      </Object>)");
    const auto two = named("Two").get<UIToggleButton>();
    group->initialize(2);
    // The subscriber runs during the tap and must still find the old toggle on; the switch is
    // checked only afterwards. The handler's list holds just 3, so initialize(2) did not notify
    // it.
    const auto listening = group->m_onResponse.subscribe([&](int) { EXPECT_TRUE(two->isOn()); });
    tap({0, 0});
    EXPECT_THAT(group->object().get<Responder>()->ids, testing::ElementsAre(3));
    EXPECT_TRUE(!two->isOn() && named("Three").get<UIToggleButton>()->isOn());
}

TEST_F(ControlTest, KeepClickRepeatsUntilItIsReleasedLeftHiddenOrDestroyed) {
    const auto button =
        show<UIKeepClickButton>(R"(<Object size="100 100"><Image/><Button/><UIKeepClickButton/></Object>)");
    int clicks = 0;
    const auto listening = button->onClick().subscribe([&] { ++clicks; });
    // Destroying comes last, because each earlier ending needs the button again in the next round.
    const std::function<void()> endings[] = {[&] {
                                                 release({0, 0});
                                             },
                                             [&] {
                                                 move({300, 0});
                                             },
                                             [&] { button->object().setActive(false); },
                                             [&] { button->object().destroy(); }};
    for (const auto& end : endings) {
        button->object().setActive(true);
        clicks = 0;
        press({0, 0});
        stepSeconds(0.4f);
        EXPECT_EQ(clicks, 1);
        stepSeconds(0.5f);
        EXPECT_GE(clicks, 4);
        end();
        // Reset after the ending, so that a click made by the release itself is not taken for a
        // repeat.
        clicks = 0;
        stepSeconds(1);
        EXPECT_EQ(clicks, 0);
        // Lifts the pointer for those endings that left it pressed.
        release({0, 0});
    }
}

TEST_F(ControlTest, AutoHoldRepeatsWhileItsListenerAgrees) {
    const auto button = show<UIAutoHoldButton>(R"(<Object size="100 100"><Image/><UIAutoHoldButton/></Object>)");
    // Each case gives the seconds held, the number of steps the listener accepts and the calls
    // expected. The refused call counts too: with 4 accepted, the fifth is answered false and ends
    // the repeat, even though the press goes on.
    for (const auto& [held, allowed, expected] : {std::tuple(0.3f, 9, 1), {0.55f, 9, 3}, {2.f, 0, 1}, {2.f, 4, 5}}) {
        int steps = 0;
        const auto listening =
            button->m_clickedEvent.subscribe([&, limit = allowed](const auto& reply) { reply(++steps <= limit); });
        press({0, 0});
        stepSeconds(held - frameTime);
        release({0, 0});
        stepSeconds(1);
        EXPECT_EQ(steps, expected) << held;
    }
}

struct Stick : UIStickController {
    // Keeps the pull as one vector, so direction and length are checked together.
    void moveStick(Vec3 direction, float length) override { pull = direction * length; }
    Vec3 pull;
};
REGISTER_COMPONENT(Stick);

TEST_F(ControlTest, AStickCountsFromThePressAndHoldsItsKnobToItsRadius) {
    const auto stick = show<Stick>(
        R"(<Object pos="-300 50" size="200 200"><Image/><Stick m_stick="Knob"/><Object name="Knob"/></Object>)");
    // The press lands 20 to the right of the centre at -300. Moving to -150 gives a pull of 130
    // counted from the press, not 150 from the centre. The knob stops at 100, half the stick's
    // width, while the reported pull is not cut.
    press({-280, 50});
    move({-150, 50});
    EXPECT_THAT(stick->pull, IsAbout(130, 0));
    EXPECT_THAT(named("Knob").localPosition(), IsAbout(100, 0));
    release({-150, 50});
    EXPECT_THAT(stick->pull, IsAbout(0, 0));
}

TEST_F(ControlTest, ADraggedPanelStaysOnScreenAndOnlyATapFoldsIt) {
    const auto handle = show<UIDragWidget>(R"(<Object size="200 100"><Image/><UIDragWidget m_parent="."/></Object>)");
    std::vector<bool> folds;
    handle->setFoldCallback([&](bool isOut) { folds.push_back(isOut); }, true);
    // The callback starts from the state true, so the tap reports false. The drag that follows
    // must add no second entry.
    tap({0, 0});
    press({0, 0});
    move({-20, 0});
    move({-630, 390});
    release({-630, 390});
    // Half the panel is 100 by 50, so its left edge rests at -640 and its top edge at 400.
    // Following the pointer freely would have put the centre at -630, 390.
    EXPECT_THAT(handle->object().localPosition(), IsAbout(-540, 350));
    EXPECT_THAT(folds, testing::ElementsAre(false));
}

TEST_F(ControlTest, TwoQuickClicksRollOnce) {
    const auto roll = show<UIRollingObject>(R"(<Object><UIRollingObject m_mask="Mask" m_position="Places"/>
        <Object name="Mask"><UiMask/><Object name="A"/><Object name="B"/></Object>
        <Object name="Places"><Object pos="0 50"/><Object/><Object pos="0 -50"/></Object>
      </Object>)");
    roll->rolling();
    step(3);
    // Comes while the first roll is still under way and is ignored. With two entries, a second
    // roll would bring A back to the middle.
    roll->rolling();
    stepSeconds(1);
    EXPECT_TRUE(named("B").isActive() && !named("A").isActive());
    EXPECT_THAT(named("A").localPosition(), IsAbout(0, -50));
    EXPECT_THAT(named("B").localPosition(), IsAbout(0, 0));
}

TEST_F(ControlTest, AReelStopsWithTheChosenSpriteInTheMiddle) {
    std::string xml = R"(<Object><UIVerticalDrawSpriteSelector m_scrollNodes="A, B, C, D, E"/>)";
    for (const char name : std::string_view("ABCDE"))
        xml += fmt::format(R"(<Object name="{}" size="100 100"><Image/></Object>)", name);
    const auto reel = show<UIVerticalDrawSpriteSelector>(xml + "</Object>");
    const auto prize = service<Resources>().require<Sprite>("Art/UIProbe/Frame");
    bool hasStopped = false;
    reel->initialize({});
    reel->run(prize, [&] { hasStopped = true; });
    ASSERT_TRUE(stepUntil([&] { return hasStopped; }));
    // Compares both ways: the cell at height 0 must show the prize, and no other cell may show it.
    for (const auto& cell : reel->object().getAllInChildren<Image>())
        EXPECT_EQ(cell->sprite == prize, std::abs(cell->object().localPosition().y) < 0.01f);
}

} // namespace
} // namespace Zelnor
