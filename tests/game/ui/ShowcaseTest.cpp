/*
 * Loads the Showcase scene and, after two frames, measures its window: each label must fit, the
 * scroll area must have something to scroll, and an icon's native size and one sampled pixel must
 * match fixed values.
 */
#include "engine/assets/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "support/UiTest.h"

namespace Testing {
namespace {

using ShowcaseTest = UiTest;

TEST_F(ShowcaseTest, LoadsAndAllItsTextsFit) {
    service<Scenes>().load("Showcase");
    step(2);
    const Object& window = *service<World>().root().find("Canvas/SafeArea/Showcase");
    for (const Ref<Label>& label : window.getAllInChildren<Label>())
        EXPECT_TRUE(label->metrics().fits) << label->text;
    EXPECT_TRUE(window.getInChildren<ScrollArea>()->canScroll());
    EXPECT_THAT(window.find("Close/Icon")->get<Image>()->nativeSize(), IsAbout(48, 48));
    EXPECT_EQ(colorAt({0, -130}), "#f7e9c8");
}

} // namespace
} // namespace Testing
