/*
 * Plays fingers and the wheel against small canvases and checks who is hit, which events are heard
 * and how buttons, sliders and scroll areas respond. Positions are offsets from the centre of the
 * screen, with y up. A test shows a tree, may attach listen() to an object, then presses, moves
 * and releases, and reads what came in through heard(). Drags are told from taps by distance, so
 * the small and large moves in the tests are chosen on purpose.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "support/UiTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ePointerEvent;

class PointerTest : public UiTest {
protected:
    // Each subscription notes its own kind, so m_heard holds the events in the order in which they
    // arrived. The subscriptions are stored in the fixture so that they outlive this call.
    void listen(Object& object, std::initializer_list<ePointerEvent> kinds) {
        const auto relay = object.add<PointerRelay>();
        for (const ePointerEvent kind : kinds)
            m_subscriptions.push_back(relay->subscribe(kind, [=, this](const auto&) { m_heard.push_back(kind); }));
    }
    // Reading empties the list, so each expectation sees only what came since the one before it.
    std::vector<ePointerEvent> heard() { return std::exchange(m_heard, {}); }

    // 200 high, around a row of 1000 that is at its top.
    Ref<ScrollArea> showList() {
        return show(R"(<Object use="UI/Kit/ScrollColumn" size="200 200">
            <Edit path="Content" padding="0 0 0 0"><Object name="Row" size="1 1000"><Image/></Object></Edit>
        </Object>)")
            ->get<ScrollArea>();
    }
    // Joins the names of the hit objects, top-most first, so one string checks both membership and
    // order.
    static std::string hitsAt(Vec2 at) {
        std::string names;
        for (const UiHit& hit : uiHitsAt(centre + at))
            names += hit.object->name();
        return names;
    }

    std::vector<Subscription> m_subscriptions;
    std::vector<ePointerEvent> m_heard;
};

TEST_F(PointerTest, HitsComeTopMostFirstAndRespectMasksAndGroups) {
    show(R"(<Object name="A" size="400 400"><Image/>
        <Object size="100 100"><UiMask/><Object name="B" size="300 300"><Image color="#00000000"/></Object></Object>
        <Object size="300 300"><Label text="no"/></Object>
        <Object size="300 300" scale="0"><Image/></Object>
        <Object size="1 1"><UiGroup blocksHits="false"/><Object size="300 300"><Image/></Object></Object>
    </Object>)");
    make(R"(<Object name="T"><Canvas order="1"/><Image/></Object>)")->setSiblingIndex(0);
    make(R"(<Object name="W" pos="3 2 -5" size="1 1"><Canvas isInWorld="true" order="5"/><Image/></Object>)");
    make(R"(<Object><Camera isOverlay="true" depth="1" cullingMask="0"/></Object>)");
    // T wins by its canvas order although it is the first sibling, and W comes last in spite of
    // order 5 because it stands in the world. B is hit though its image is fully transparent. The
    // label, the image scaled to 0 and the one in the group that blocks no hits add nothing.
    EXPECT_EQ(hitsAt({0, 0}), "TBAW");
    // B reaches 150 from the centre, but its mask of 100 cuts it off at 50.
    EXPECT_EQ(hitsAt({100, 0}), "TA");
}

TEST_F(PointerTest, EventsReachTheNearestListenerAboveInOrder) {
    const auto pad = show(R"(<Object size="1 1"><Object size="100 100"><Image/></Object></Object>)");
    // The pad itself is 1 by 1 and has no image, so what it hears comes up from its child of 100
    // by 100.
    listen(*pad, {Down, Up, Exit, Click, DragBegin, DragMove, DragEnd});
    press({0, 0});
    release({5, 0});
    // A shift of 5 is still a click.
    EXPECT_THAT(heard(), ElementsAre(Down, Up, Click));
    press({0, 0});
    move({20, 0});
    step(3);
    release({80, 0});
    // The idle frames add no DragMove. The release at 80 lies beyond the child's edge at 50, so
    // Exit comes first and no Click follows.
    EXPECT_THAT(heard(), ElementsAre(Down, DragBegin, DragMove, Exit, DragMove, Up, DragEnd));

    press({0, 0});
    pad->setActive(false);
    release({0, 0});
    // A press on an object that is switched off still gets its Exit and Up, so a listener can end
    // what Down began, but there is no Click.
    EXPECT_THAT(heard(), ElementsAre(Down, Exit, Up));

    pad->setActive(true);
    press({0, 0});
    pad->destroy();
    move({20, 0});
    release({30, 0});
    EXPECT_THAT(heard(), testing::Not(testing::Contains(Click)));
}

TEST_F(PointerTest, ButtonLooksPressedHonoursGroupsAndSurvivesAThrowingListener) {
    const auto button = show(R"(<Object size="100 100"><Image/><Button/></Object>)")->get<Button>();
    int clicks = 0;
    const auto counting = button->clicked.subscribe([&] { ++clicks; });
    press({0, 0});
    // The point lies just outside the edge of the resting button, at 50, and is covered only while
    // the button is pressed.
    EXPECT_EQ(colorAt({0, -51}), "#d9d9d9");
    release({0, 0});
    EXPECT_EQ(colorAt({0, -51}), "#0000ff");
    EXPECT_EQ(clicks, 1);

    const auto group = m_canvas->add<UiGroup>();
    group->isInteractable = false;
    tap({0, 0});
    // Now the group allows input and the button itself refuses it, so each of the two flags is
    // seen to block a tap alone.
    std::swap(group->isInteractable, button->isInteractable);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);

    button->isInteractable = true;
    const auto throwing = button->clicked.subscribe([] { fail("broken"); });
    tap({0, 0});
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("broken")));
    // The exception must not leave the button stuck in its pressed state.
    EXPECT_FALSE(button->isPressed());
}

TEST_F(PointerTest, SliderFollowsItsOwnFingerAndNotifiesOfChangesOnly) {
    const auto slider = show(R"(<Object use="UI/Kit/Slider" size="248 50" max="10" isWhole="true"/>)")->get<Slider>();
    std::vector<float> values;
    const auto listening = slider->changed.subscribe([&](float value) { values.push_back(value); });
    // The first finger goes down outside the slider, so its later move across it must change
    // nothing.
    press({0, 300}, 1);
    press({22, 0}, 2);
    move({-90, 0}, 1);
    move({500, 90}, 2);
    release({400, 90}, 2);
    slider->setValueSilently(2.2f);
    slider->setValue(2);
    // The knob travels 200, so 22 right of the middle is 0.61 of the way, 6.1, and rounds to 6.
    // Far to the right the value stops at 10. The release changes nothing more, and the silent 2.2
    // has already become 2 when setValue(2) comes, so neither is reported.
    EXPECT_THAT(values, ElementsAre(6, 10));
    // 2 of 10 on a travel of 200 is 40 from the left end, which is 60 left of the middle.
    EXPECT_THAT(slider->knob->localPosition(), IsAbout(-60, 0));
}

TEST_F(PointerTest, ScrollingCancelsTheClickAndCoastsOnUnscaledTime) {
    // Game time stands still for the whole test, so any coasting must run on unscaled time.
    service<Clock>().setTimeScale(0);
    const auto list = showList();
    listen(named("Row"), {Down, Up, Click});
    step();
    press({0, 0});
    move({0, 20});
    // Once the list takes over the drag, the row gets its Up early and hears nothing of the real
    // release.
    EXPECT_THAT(heard(), ElementsAre(Down, Up));
    release({0, 40});
    EXPECT_THAT(heard(), ElementsAre());
    // The content can travel 1000 - 200 = 800, and 40 of that is 0.05 down from the top, which is
    // 1.
    EXPECT_NEAR(list->normalizedPosition().y, 0.95f, 0.001f);
    step(10);
    const float coasted = list->normalizedPosition().y;
    EXPECT_LT(coasted, 0.9f);
    tap({0, 0});
    // The tap catches the coasting list, so the position must be exactly what it was before it.
    EXPECT_EQ(list->normalizedPosition().y, coasted);
}

TEST_F(PointerTest, ListSpringsBackFromBeyondItsEndAndFallsSilent) {
    const auto list = showList();
    list->setVerticalPosition(0);
    EXPECT_THAT(list->content->rect().anchoredPosition(), IsAbout(0, 800));
    int changes = 0;
    const auto counting = list->changed.subscribe([&](Vec2) { ++changes; });
    press({0, 0});
    move({0, 100});
    // Beyond the end the content gives way only in part: the finger moves 100 and the list 40.
    EXPECT_THAT(list->content->rect().anchoredPosition(), IsAbout(0, 840));
    release({0, 100});
    stepSeconds(1.5f);
    EXPECT_THAT(list->content->rect().anchoredPosition(), IsAbout(0, 800));
    EXPECT_GT(std::exchange(changes, 0), 3);
    step(5);
    // A list at rest must stop sending changes, or its listeners would run on every frame.
    EXPECT_EQ(changes, 0);
}

TEST_F(PointerTest, WheelScrollsTheListUnderItAndPinchesOnlyOffTheUi) {
    const auto list = showList();
    move({0, 0});
    service<Input>().turnWheel(-2);
    step();
    // The wheel also serves as a pinch, but not while the pointer is over the list, which takes
    // the turn for itself.
    EXPECT_EQ(service<Input>().pinch(), 0);
    stepSeconds(1);
    // Two notches move the content by 240, eased over several frames, hence the second of waiting.
    EXPECT_THAT(list->content->rect().anchoredPosition(), IsAbout(0, 240));
    move({300, 0});
    service<Input>().turnWheel(1);
    step();
    EXPECT_GT(service<Input>().pinch(), 0);
}

TEST_F(PointerTest, NestedListLeavesTheOtherAxisToItsParent) {
    const auto outer = showList();
    const auto inner = make(R"(<Object use="UI/Kit/ScrollRow" anchor="stretch">
        <Edit path="Content"><Object size="900 50"/></Edit></Object>)",
                            named("Row"))
                           ->get<ScrollArea>();
    step();
    press({0, 0});
    // The larger part of the first move decides the owner: 40 up against 5 across goes to the
    // outer column, and the reverse below goes to the inner row.
    move({-5, 40});
    EXPECT_TRUE(outer->isDragged() && !inner->isDragged());
    release({-5, 40});
    press({0, 0});
    move({-40, 5});
    EXPECT_TRUE(inner->isDragged() && !outer->isDragged());
    EXPECT_GT(inner->normalizedPosition().x, 0);
}

} // namespace
} // namespace Testing
