/*
 * Builds small object trees from markup, lets the layout rules place the children and compares the
 * resulting corners and sizes with sums worked out by hand. An active tree is laid out by step(),
 * an inactive one by layOutNow(). The objects under test carry names, since cornerOf() looks them
 * up by name.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "support/UiTest.h"

namespace Testing {
namespace {

class LayoutTest : public UiTest {
protected:
    // From its parent's top left corner, y down.
    Vec2 cornerOf(std::string_view name) {
        // The rect counts y upwards, so its upper edge is negated to give a distance down.
        const UiRect& rect = named(name).rect();
        return {rect.offsetMin().x, -rect.offsetMax().y};
    }
};

TEST_F(LayoutTest, RowAlignsItsChildrenAndSkipsInactiveAndOptedOutOnes) {
    show(R"(<Object size="300 100"><RowLayout padding="10 20 30 0" spacing="5" align="Right"/>
        <Object name="A" size="50 40" pivot="bottom-right"/>
        <Object name="B" size="70 40" active="false"/>
        <Object name="Free" size="70 40" pos="1 2"><OutsideLayout/></Object>
        <Object name="C" size="20 80"/>
    </Object>)");
    step();
    // The right padding of 30 ends the row at 270, and A, the gap and C take 50 + 5 + 20 = 75, so
    // A starts at 195. The top padding of 20 leaves 80 in height, in which A is centred at 20 +
    // 20.
    EXPECT_THAT(cornerOf("A"), IsAbout(195, 40));
    EXPECT_THAT(cornerOf("C"), IsAbout(250, 20));
    EXPECT_THAT(named("Free").localPosition(), IsAbout(1, 2));
    named("B").setActive(true);
    step();
    // B adds its 70 and a second gap of 5: 270 - 150 = 120.
    EXPECT_THAT(cornerOf("A"), IsAbout(120, 40));
}

TEST_F(LayoutTest, NestedRulesSettleInOnePassEvenWhileInactive) {
    const auto list = show(R"(<Object size="210 0" active="false">
        <ColumnLayout padding="5 5 5 5" spacing="10" stretchesAcross="true"/><SizeToContent fitsHeight="true"/>
        <Object name="Text" size="900 0">
            <Label text="Twelve twelve twelve twelve" fontSize="20"/><SizeToContent fitsHeight="true"/>
        </Object>
        <Object name="Grid" size="900 0"><GridLayout cellSize="60 30" spacing="10 4"/><SizeToContent fitsHeight="true"/>
            <Object size="1 1"/><Object size="1 1"/><Object size="1 1"/><Object name="Fourth" size="1 1"/>
        </Object>
        <Object name="Row" size="900 20"><RowLayout stretchesAlong="true" spacing="20"/>
            <Object size="1 1"/><Object name="Half" size="1 1"/>
        </Object>
    </Object>)");
    layOutNow(*list);
    EXPECT_THAT(named("Text").rect().size(), IsAbout(200, 50));
    // Three cells of 60 and two gaps of 10 fill the width of 200 exactly, so the fourth starts a
    // new line at 30 + 4.
    EXPECT_THAT(cornerOf("Fourth"), IsAbout(0, 34));
    EXPECT_THAT(cornerOf("Half"), IsAbout(110, 0));
    // Padding 10, gaps 20, text 50, grid 64 and row 20 add up to 164.
    EXPECT_THAT(list->rect().size(), IsAbout(210, 164));

    list->setActive(true);
    named("Text").get<Label>()->text = "One";
    named("Grid").get<GridLayout>()->rows = 1;
    step();
    // With a single line the fourth cell goes past the width of 200 instead of wrapping: 3 * (60 +
    // 10).
    EXPECT_THAT(cornerOf("Fourth"), IsAbout(210, 0));
    EXPECT_THAT(cornerOf("Row"), IsAbout(5, 80));
    EXPECT_THAT(list->rect().size(), IsAbout(210, 105));
}

} // namespace
} // namespace Testing
