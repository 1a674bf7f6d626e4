/*
 * Checks a scroll view's item order, reuse of parked items, snapping and its link to a row of
 * tabs. The fixture fills the view with 14 items, so 1400 of content in a view of 400 leaves 1000
 * to scroll, and the normalized position is the scrolled distance divided by that. Tabs and list
 * work in both directions: taps are announced to subscribers, while changes caused by scrolling
 * are not.
 */
#include "zelnor/ui/FrameworkTest.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Zelnor {
namespace {

// Items 100 wide in a view of 400, over two tabs.
struct ScrollViewTest : FrameworkTest {
    ScrollViewTest() {
        writeAsset("Cell.xml", R"(<Object size="100 100"><UIScrollItem/></Object>)");
        // The row layout gets no padding or spacing, so item n starts at exactly n times 100.
        view = show<UIScrollView>(R"(<Object>
            <Object name="Tabs" pos="0 300"><UITab/>
              <Object pos="-100 0" size="80 80"><Image/><Button onClick="UITabItem.onClick"/><UITabItem m_id="1" m_content="One"/></Object>
              <Object pos="100 0" size="80 80"><Image/><Button onClick="UITabItem.onClick"/><UITabItem m_id="2" m_content="Two"/></Object>
            </Object>
            <Object name="One"><UITabContent/></Object>
            <Object name="Two" active="false"><UITabContent/></Object>
            <Object use="UI/Kit/ScrollRow" size="400 100" onChange="UIScrollView.onHorizontalValueChanged">
              <UIScrollView itemTemplates="Cell" m_horizontalTab="Tabs"/>
              <Edit path="Content"><RowLayout padding="0 0 0 0" spacing="0"/></Edit>
            </Object>
          </Object>)");
        tab = named("Tabs").get<UITab>();
        tab->initialize({});
        for (int i = 0; i < 14; ++i)
            view->addItem({});
    }
    float position() const { return view->scrollRect()->normalizedPosition().x; }

    Ref<UIScrollView> view;
    Ref<UITab> tab;
};

TEST_F(ScrollViewTest, ItemsKeepTheirOrderAndParkedOnesAreReused) {
    const auto third = view->getItem(2);
    const auto replaced = view->replaceItem({}, 1);
    const auto inserted = view->insertItem({}, 0);
    EXPECT_EQ(view->content()->childCount(), 15);
    // After the replacement at 1 and the insertion at 0, these sit at 0, 2 and 3. The order in the
    // tree must agree with the view's own list.
    for (const auto& item : {inserted, replaced, third})
        EXPECT_EQ(item->object().siblingIndex(), view->getItemIndex(item));

    // Keeps items 0 to 2 and parks the former third one, now at index 3. Growing to 4 must bring
    // back that same item, active again, instead of making a new one.
    view->resizeItem(3);
    EXPECT_EQ(third->object().parent()->name(), "ScrollItemPool");
    view->resizeItem(4);
    EXPECT_EQ(view->getLastItem(), third);
    EXPECT_TRUE(third->object().isActive());
    view->resizeItem(1);
    view->reset();
    step();
    // One of the two was parked and the other still shown: reset destroys both kinds.
    EXPECT_FALSE(third || inserted);
    EXPECT_TRUE(view->isEmpty());
}

TEST_F(ScrollViewTest, ASnapArrivesUnlessAPressStopsIt) {
    int arrivals = 0;
    view->snapToHorizontal(5, false, [&] { ++arrivals; });
    ASSERT_TRUE(stepUntil([&] { return arrivals == 1; }));
    // Item 5 starts at 500 of the 1000 that can be scrolled.
    EXPECT_NEAR(position(), 0.5f, 0.002f);

    view->snapToHorizontal(13, false, [&] { ++arrivals; });
    step(3);
    EXPECT_TRUE(view->isSnapping());
    // The press ends the snap without its callback, so the position stays short of the end and
    // arrivals remains 1.
    tap({0, 0});
    stepSeconds(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(position(), 0.8f);

    view->resizeItem(2);
    // Two items are narrower than the view and leave nothing to scroll, yet the callback must
    // still come, within the call.
    view->setHorizontalNomalize_n(1, false, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 2);
}

TEST_F(ScrollViewTest, TabsAnnounceTapsButFollowTheListSilently) {
    std::vector<std::pair<int, bool>> clicks;
    const auto listening = tab->m_clickEvent.subscribe([&](int id, bool isFirst) { clicks.emplace_back(id, isFirst); });
    for (const float x : {100, 100, -100})
        tap({x, 300});
    EXPECT_TRUE(named("One").isActive() && !named("Two").isActive());

    view->addTabHorizontalScrollNormalized(0);
    view->addTabHorizontalScrollNormalized(0.5f);
    // The tab whose position is nearest wins: 0.3 is closer to 0.5 than to 0 and selects tab 2,
    // while 0.05 selects tab 1.
    for (const auto& [at, id] : {std::pair(0.3f, 2), {0.05f, 1}, {0.55f, 2}}) {
        view->setHorizontalNomalize_n(at, true);
        stepSeconds(0.3f);
        EXPECT_EQ(tab->selectTabItemId(), id) << at;
    }
    // Takes a content position here, not an item index as in the snaps above.
    view->snapToHorizontal(view->getItem(0)->object().localPosition().x, true);
    stepSeconds(0.8f);
    EXPECT_EQ(tab->selectTabItemId(), 2);
    stepSeconds(0.5f);
    EXPECT_EQ(tab->selectTabItemId(), 1);
    // The second tap on the open tab announces nothing. Tab 1 is not reported as first, since
    // initialize had already opened it. The later changes by scrolling left no entry.
    EXPECT_THAT(clicks, testing::ElementsAre(std::pair(2, true), std::pair(1, false)));
}

} // namespace
} // namespace Zelnor
