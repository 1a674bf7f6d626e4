/*
 * Checks how label pictures are packed into shared textures, called pages. add() hands out a
 * shared slot that names the texture and the area within it, and the slot's owners decide how long
 * the room stays taken. Tests therefore hold slots in a vector and drop them to free room, or a
 * whole page.
 */
#include "engine/ui/LabelPages.h"

#include "support/EngineTest.h"

#include <set>

namespace Testing {
namespace {

class LabelPagesTest : public EngineTest {
protected:
    // Grows the area by the clear pixel that surrounds a picture. If two rings don't overlap, at
    // least two pixels lie between the pictures.
    static Rect ringOf(const LabelPages::Slot& slot) {
        return {slot.sprite.area.min - 1.f, slot.sprite.area.max + 1.f};
    }
    static std::shared_ptr<const LabelPages::Slot> add(IVec2 size, Color color = {}) {
        return service<LabelPages>().add(Bitmap(size.x, size.y, color));
    }
};

TEST_F(LabelPagesTest, PicturesShareAPageWithoutTouchingAndAHugeOneHasItsOwn) {
    // Of about one and a half pages.
    std::vector<std::shared_ptr<const LabelPages::Slot>> slots;
    std::set<const Texture*> pages;
    for (int i = 0; i < 300; ++i) {
        // Widths run from 20 to 199 and heights from 12 to 61. For i = 5 the size is 20 + 185 %
        // 180 = 25 by 12 + 65 % 50 = 27.
        slots.push_back(add({20 + i * 37 % 180, 12 + i * 13 % 50}));
        pages.insert(slots.back()->sprite.texture.get());
    }
    EXPECT_EQ(pages.size(), 2u);
    const Rect page{{0, 0}, Vec2(LabelPages::pageSide)};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A ring that is unchanged by the cut with the page lies wholly inside it.
        EXPECT_EQ(ringOf(*slots[i]).intersection(page), ringOf(*slots[i]));
        for (std::size_t j = 0; j < i; ++j) {
            const bool isSamePage = slots[i]->sprite.texture == slots[j]->sprite.texture;
            ASSERT_FALSE(isSamePage && ringOf(*slots[i]).overlaps(ringOf(*slots[j]))) << i << " " << j;
        }
    }

    const auto huge = add({1100, 30});
    EXPECT_NE(huge->sprite.texture, slots[0]->sprite.texture);
    EXPECT_EQ(huge->sprite.texture->size(), IVec2(1100, 30));
    EXPECT_EQ(service<LabelPages>().add(Bitmap()), nullptr);
}

TEST_F(LabelPagesTest, RoomIsGivenBackAndAPageGoesWithItsLastPicture) {
    // With their clear pixel all round, a hundred fill a page.
    std::vector<std::shared_ptr<const LabelPages::Slot>> slots;
    for (int i = 0; i < 100; ++i)
        slots.push_back(add({98, 98}));
    // A weak pointer, so that the test itself doesn't keep the page alive.
    const std::weak_ptr<const Texture> first = slots[0]->sprite.texture;
    const auto next = add({98, 98});
    EXPECT_NE(next->sprite.texture, first.lock());

    const Rect freed = slots[55]->sprite.area;
    slots[55] = nullptr;
    auto again = add({98, 98});
    EXPECT_EQ(again->sprite.texture, first.lock());
    EXPECT_EQ(again->sprite.area, freed);

    // Rows of one height, once empty, take pictures of another.
    for (int i = 0; i < 10; ++i)
        slots[i] = nullptr;
    // The first ten slots were 100 wide and high with their rings. The new picture needs 1002 by
    // 92, so it must take the full width of that row and not one of the old places.
    auto wide = add({1000, 90});
    EXPECT_EQ(wide->sprite.texture, first.lock());

    slots.clear();
    // The slots in again and wide still hold the page after the vector is empty.
    EXPECT_FALSE(first.expired());
    again = wide = nullptr;
    EXPECT_TRUE(first.expired());
}

TEST_F(LabelPagesTest, APageShowsWhatWasWrittenLast) {
    const auto red = add({10, 10}, {1, 0, 0});
    auto green = add({10, 10}, {0, 1, 0});
    const IVec2 greenAt(green->sprite.area.min);
    green = nullptr;
    const auto blue = add({10, 10}, {0, 0, 1});
    // The check below relies on blue having taken over green's place, so the test stops here if it
    // hasn't.
    ASSERT_EQ(IVec2(blue->sprite.area.min), greenAt);

    const Bitmap page = red->sprite.texture->pixels();
    EXPECT_EQ(page.at(greenAt.x + 5, greenAt.y + 5).toString(), "#0000ffff");
    const IVec2 redAt(red->sprite.area.min);
    // Offset 9 is the last pixel of the red picture, and offset 10 is the first of the clear ring
    // around it.
    EXPECT_EQ(page.at(redAt.x + 9, redAt.y + 9).toString(), "#ff0000ff");
    EXPECT_EQ(page.at(redAt.x + 10, redAt.y + 10).toString(), "#00000000");
}

} // namespace
} // namespace Testing
