/*
 * Covers the item list held in memory, its JSON form, and small values kept through PrefsHelper.
 * Items either stack under one id or lie side by side as copies, and the removal checks build on
 * the counts added before them.
 */
#include "zelnor/store/LocalItems.h"

#include "support/EngineTest.h"
#include "zelnor/store/PrefsHelper.h"

namespace Zelnor {
namespace {

using LocalItemsTest = Testing::EngineTest;
using PrefsHelperTest = Testing::EngineTest;

TEST_F(LocalItemsTest, StacksByIdOrAddsSeparateCopies) {
    LocalItems<LocalItem> items;
    EXPECT_TRUE(items.add(7, {1, 3}, 3, 0, true).isNew(7));
    EXPECT_FALSE(items.add(7, {1, 3}, 5, 0, true).isNew(7));
    EXPECT_EQ(items.getCount(7), 8);
    // Adding none yields an empty result; the three copies after it are not called new, and with
    // the one stack they make four entries.
    EXPECT_TRUE(items.add(9, {3, 0}, 0, 1, false).isEmpty());
    EXPECT_FALSE(items.add(9, {3, 0}, 3, 1, false).isNew(9));
    EXPECT_EQ(items.count(), 4);

    // The clone keeps uuids and order but not the link: the original later loses item 7, the clone
    // still has all 8.
    const LocalItems<LocalItem> copy = items.clone();
    EXPECT_EQ(copy.getAllCount({3, 0}), 3);
    EXPECT_EQ(copy.find(7)->uuid(), items.find(7)->uuid());
    EXPECT_EQ(copy.getNext(copy.find(7)->uuid()), copy.find(9));
    EXPECT_FALSE(copy.getPrev(copy.find(7)->uuid()));
    EXPECT_FALSE(copy.getNext("unknown"));

    LocalItemPtr item;
    // Asking for 9 of 8 takes nothing yet still hands out the item. After using 2, the remaining 6
    // can be used up, which removes it.
    EXPECT_FALSE(items.tryUseAndRemove(7, 9, item));
    EXPECT_EQ(item->count(), 8);
    EXPECT_TRUE(items.use(LocalItem::Type(1, 3), 2));
    EXPECT_TRUE(items.tryUseAndRemove(7, 6, item));
    EXPECT_FALSE(items.isExist(7));
    EXPECT_TRUE(copy.isEnough(7, 8));
}

TEST_F(LocalItemsTest, AnItemKeepsItsStoredForm) {
    // The count does not fit in 32 bits and the create tick is not exact as a double, so the round
    // trip shows both stay whole.
    const std::string json =
        R"({"m_items":[{"m_uuid":"u","m_uuid4":"abcd","m_createTick":639348336000000001,"m_id":3,)"
        R"("m_type":{"main":1,"sub":3},"m_count":5000000000,"m_level":1,"m_grade":2,"m_expireTick":7,)"
        R"("m_curDurability":1,"m_maxDurability":4}]})";
    const auto items = fromJson<LocalItems<LocalItem>>(json);
    EXPECT_EQ(toJson(items), json);
    EXPECT_TRUE(items.find("u")->isExpired());
    // A copy made by the constructor does not take over the expiry.
    EXPECT_FALSE(LocalItem(*items.find(3)).isExpired());
}

TEST_F(PrefsHelperTest, EveryWriteOutlastsTheRun) {
    PrefsHelper::setInt(7, 2);
    PrefsHelper::setVector3("Place", {1, 2.5f, 3});
    EXPECT_TRUE(PrefsHelper::incInt("Count", 1));
    EXPECT_FALSE(PrefsHelper::incInt("Count", 1));
    restart();
    // A number and its text name the same entry. Read as a bool, the stored 2 is false, and the
    // default of true does not apply since the entry exists.
    EXPECT_EQ(PrefsHelper::getInt("7"), 2);
    EXPECT_FALSE(PrefsHelper::getBool(7, true));
    EXPECT_TRUE(PrefsHelper::getBool("Count"));
    EXPECT_EQ(PrefsHelper::getVector3("Place"), Vec3(1, 2.5f, 3));
    EXPECT_EQ(PrefsHelper::getVector3("Nowhere"), Vec3(0));
}

} // namespace

} // namespace Zelnor
