/*
 * Sends the requests for heroes, soldiers, line-ups and equipment, and checks both the answers and
 * what is left after a kill. Prices are read from the tables where the game's own rows are used,
 * and small tables replace them where an outcome must be certain. The draw tests share drawTenOf,
 * which brings the premium counter close to its guarantee before drawing.
 */
#include "game/server/ProtocolTest.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/ShopTables.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitProtocolsTest : public ProtocolTest {
protected:
    // Takes the first match and reads its id at once, so the item table must have equipment of
    // that grade.
    static int equipmentOf(eGrade grade) {
        return tableOf<ItemTable>()
            .findRow([&](const ItemRow& row) { return row.isType(eItem::Equipment) && row.getGrade() == grade; })
            ->id();
    }
    static int fragmentOf(eGrade grade) { return GameTableHelper::instance().findEquipmentFragmentItem(grade); }
    static LocalItemPtr item(int id) { return ask(Req_GetItem{.itemId = id}).item; }

    // A premium draw of ten that can give only this piece, with the guarantee due on the fourth.
    Res_DrawEquipmentItem drawTenOf(int equipmentId) {
        // A single row leaves the draw no choice, so the results don't depend on chance.
        useTable("EquipmentWeight", {fmt::format("{} 1 1", equipmentId)});
        // Stops three short of the guarantee: three draws pass as usual and the fourth, at index 3
        // of the results, gets it.
        while (!block<LocalShopData>().drawShop()->isMaxPremiumDrawCount(
            Server::getSetting(ShopSetting::DrawNumberUntilLegendary) - 3))
            block<LocalShopData>().drawShop()->incPremiumDrawCount();
        return buy(Req_DrawEquipmentItem{.drawType = eEquipmentItemDrawType::Premium,
                                         .drawCount = eEquipmentItemDrawCount::Ten},
                   eCurrency::Gem, 10 * Server::getSetting(ShopSetting::EquipmentOneDrawGem), Error::NotEnoughCurrency);
    }
};

TEST_F(UnitProtocolsTest, AHeroCostsGemsBeforeItsStageAndGoldAfterAndOnlyThenCanBeChosen) {
    // Heroes 2 and 3 cost 40 gems until stage 1 is won, and 900 gold afterwards.
    useTable("Hero", {"1 0 1 0 0 0 0 1 0 0 0 0 0", "2 0 1 0 0 0 0 1 1 900 40 0 0", "3 0 1 0 0 0 0 1 1 900 40 0 0"});
    // Refused because the hero isn't owned yet.
    expectRefusal(Req_SelectHero{.heroId = 2}, Error::FailedFindItem);
    buy(Req_BuyHero{.heroId = 2}, eCurrency::Gem, 40, Error::NotEnoughCurrency);
    expectRefusal(Req_BuyHero{.heroId = 2}, Error::AlreadyBuy);
    win();
    buy(Req_BuyHero{.heroId = 3}, eCurrency::Gold, 900, Error::NotEnoughCurrency);
    ask(Req_SelectHero{.heroId = 2});
    killServer();
    EXPECT_EQ(ask(Req_GetSelectHero{}).hero->id(), 2);
    EXPECT_TRUE(ask(Req_GetHero{.heroId = 3}).hero);
}

TEST_F(UnitProtocolsTest, HeroesAndSoldiersRiseForGoldUpToTheirTop) {
    const auto& heroLevels = tableOf<HeroUpgradeTable>();
    const int heroTop = heroLevels.getMaxLevel(1);
    // Each step pays the price in the row of the level it leaves, so the loop ends one below the
    // top.
    for (int level = 1; level < heroTop; ++level)
        buy(Req_UpgradeHero{.heroId = 1}, eCurrency::Gold, heroLevels.findRow(1, level)->needGold(),
            Error::NotEnoughGold);

    const auto& soldierLevels = tableOf<SoldierUpgradeTable>();
    // The tutorial's free upgrade takes no gold and lifts the soldier to level 2, where the paid
    // loop starts.
    EXPECT_FALSE(ask(Req_UpgradeSoldier{.soldierId = 1, .isTutorialFreeGold = true}).gold);
    for (int level = 2; level < soldierLevels.getMaxLevel(1); ++level)
        buy(Req_UpgradeSoldier{.soldierId = 1}, eCurrency::Gold, soldierLevels.findRow(1, level)->needUpgradeGold(),
            Error::NotEnoughCurrency);

    killServer();
    EXPECT_EQ(ask(Req_GetSelectHero{}).hero->level(), heroTop);
    expectRefusal(Req_UpgradeHero{.heroId = 1}, Error::NoMoreUpgrade);
    // The free upgrade can't pass the top level either.
    expectRefusal(Req_UpgradeSoldier{.soldierId = 1, .isTutorialFreeGold = true}, Error::NoMoreUpgrade);
}

TEST_F(UnitProtocolsTest, LineUpsAreSavedWithTheNextSavingRequest) {
    const eEntity soldier = eEntity::Soldier;
    const Req_GetOrganize third{.entityType = soldier, .presetIndex = 2};
    const auto fill = [&] {
        for (const int id : {1, 2, 3, 4})
            ask(Req_RegistOrganize{.entityType = soldier, .id = id, .sit = -1, .presetIndex = 2});
    };
    fill();
    // Filling a line-up changes memory but doesn't save, so the kill loses it.
    killServer();
    EXPECT_THAT(ask(third).organize->getIds(), IsEmpty());

    fill();
    // Soldier 2 already sits in this preset, and an id may be there once.
    expectRefusal(Req_RegistOrganize{.entityType = soldier, .id = 2, .presetIndex = 2}, Error::FailedRegistOrganize);
    EXPECT_TRUE(ask(Req_GetIsAllOrganize{.entityType = soldier, .presetIndex = 2}).isAllOrganize);
    ask(Req_UnregistOrganize{.entityType = soldier, .id = 3});
    ask(Req_SelectOrganzePreset{.entityType = soldier, .presetIndex = 2});
    killServer();
    enter();
    // Entering a battle takes over the selected preset. The ids and the removal of 3 outlived the
    // kill, as a saving request had followed them.
    EXPECT_THAT(Server::getStage().soldierPreset()->getIds(), ElementsAre(1, 2, 4));
}

TEST_F(UnitProtocolsTest, TheGuaranteedDrawIsLegendaryAndSparesBecomeFragmentsOfTheirGrade) {
    const int id = equipmentOf(eGrade::Normal);
    const Res_DrawEquipmentItem draw = drawTenOf(id);
    EXPECT_TRUE(draw.results.get(0)->isNew());
    EXPECT_EQ(draw.results.get(3)->grade, eGrade::Legendary);
    // The guarantee starts the count again at the fourth draw, and six more follow it.
    EXPECT_EQ(draw.drawShop->premiumDrawCount(), 6);

    buy(Req_DrawEquipmentItem{.drawType = eEquipmentItemDrawType::Normal, .drawCount = eEquipmentItemDrawCount::One},
        eCurrency::Gold, Server::getSetting(ShopSetting::EquipmentOneDrawGold), Error::NotEnoughCurrency);
    killServer();
    // The normal draw in between must not count towards the premium guarantee.
    EXPECT_EQ(ask(Req_GetShop{}).drawShop->premiumDrawCount(), 6);
    EXPECT_EQ(item(id)->grade(), toInt(eGrade::Normal));
    // Of the ten pieces one was kept, eight became normal fragments and the guaranteed one a
    // legendary fragment; the normal draw added the ninth.
    EXPECT_EQ(item(fragmentOf(eGrade::Normal))->count(), 9);
    EXPECT_EQ(item(fragmentOf(eGrade::Legendary))->count(), 1);
}

TEST_F(UnitProtocolsTest, TheGuaranteeNeverLowersAGradeAndADrawAnnouncesItsPackage) {
    const int id = equipmentOf(eGrade::Mythic);
    useTable("PackageShop", {fmt::format("77 0 0 0 1 10 1 2 {} 0 3 1 0 0 0 0 0 0 0 0 0", id)});
    // Mythic lies above legendary, so the guarantee leaves the grade as drawn.
    EXPECT_EQ(drawTenOf(id).results.get(3)->grade, eGrade::Mythic);
    // Announced once, although the piece came ten times.
    EXPECT_THAT(announcedPackageIds, ElementsAre(77));
}

TEST_F(UnitProtocolsTest, EnhancingTakesFragmentsAndGoldUpToMythic) {
    const Req_EnhanceEquipment enhance{.equipmentId = equipmentOf(eGrade::Normal)};
    expectRefusal(enhance, Error::FailedFindItem);
    Server::addItem(enhance.equipmentId, 1);
    for (int grade = toInt(eGrade::Normal); grade < toInt(eGrade::Mythic); ++grade) {
        const auto row = rowOf<EquipmentEnhanceRow>(grade);
        expectRefusal(enhance, Error::NotEnoughItem);
        // Exactly what the step needs, so none may be left after it, and the next grade is refused
        // again until its own fragments are added.
        Server::addItem(row->fragmentId(), row->fragmentValue());
        // A fragment is an item but not equipment, so it can't be enhanced.
        expectRefusal(Req_EnhanceEquipment{.equipmentId = row->fragmentId()}, Error::FailedFindItem);
        const Res_EnhanceEquipment res = buy(enhance, eCurrency::Gold, row->goldValue(), Error::NotEnoughGold);
        EXPECT_EQ(res.equipment->grade(), grade + 1);
        EXPECT_EQ(res.fragment->count(), 0);
    }
    expectRefusal(enhance, Error::NoMoreUpgrade);
}

TEST_F(UnitProtocolsTest, AFullHeroCanOnlyExchange) {
    // Level 1 has one slot, so the second piece finds no place and the answer is -1, without an
    // error.
    useTable("EquipmentSlot", {"1 1", "2 5"});
    const int first = equipmentOf(eGrade::Normal);
    const int second = equipmentOf(eGrade::Rare);
    Server::addItem(first, 1);
    Server::addItem(second, 1);
    EXPECT_EQ(ask(Req_EquipEquipment{.heroId = 1, .equipmentId = first}).slotIndex, 0);
    EXPECT_EQ(ask(Req_EquipEquipment{.heroId = 1, .equipmentId = second}).slotIndex, -1);
    const Req_ExchangeEquipment exchange{.heroId = 1, .currentEquipmentId = first, .exchangeEquipmentId = second};
    EXPECT_EQ(ask(exchange).slotIndex, 0);
    // The first piece is no longer worn, so there is nothing to exchange.
    EXPECT_EQ(ask(exchange).slotIndex, -1);
    killServer();
    EXPECT_THAT(ask(Req_GetEquipmentItems{.heroId = 1}).equipmentItems, ElementsAre(item(second)));
    // An unknown hero gives an empty list here, not a refusal.
    EXPECT_THAT(ask(Req_GetEquipmentItems{.heroId = unknownId}).equipmentItems, IsEmpty());
}

TEST_F(UnitProtocolsTest, UnknownIdsAndIndexesAreRefusedBeforeAnyChange) {
    // Rich enough that none of the refusals below can come from a lack of currency.
    hold(eCurrency::Gold, 100'000);
    hold(eCurrency::Gem, 100'000);
    expectRefusal(Req_BuyHero{.heroId = unknownId}, Error::FailedFindRow);
    expectRefusal(Req_GetSoldier{.soldierId = unknownId}, Error::FailedFindRow);
    expectRefusal(Req_UpgradeSoldier{.soldierId = unknownId}, Error::FailedFindRow);
    // Heroes have no line-ups, unlike soldiers and towers.
    expectRefusal(Req_GetOrganizes{.entityType = eEntity::Hero}, Error::FailedFindRow);
    expectRefusal(Req_RegistOrganize{.entityType = eEntity::Tower, .id = unknownId}, Error::FailedFindRow);
    for (const int index : {-1, Define::MAX_ORGANIZE_PRESET_COUNT})
        expectRefusal(Req_SelectOrganzePreset{.entityType = eEntity::Tower, .presetIndex = index},
                      Error::FailedFindRow);
    // A value outside the enum must be refused like an unknown row, as must a negative count.
    expectRefusal(
        Req_DrawEquipmentItem{.drawType = eEquipmentItemDrawType{7}, .drawCount = eEquipmentItemDrawCount::One},
        Error::FailedFindRow);
    expectRefusal(Req_DrawEquipmentItem{.drawCount = eEquipmentItemDrawCount{-1}}, Error::FailedFindRow);
    expectRefusal(Req_EquipEquipment{.heroId = unknownId, .equipmentId = equipmentOf(eGrade::Rare)},
                  Error::FailedFindItem);
    expectRefusal(Req_EquipEquipment{.heroId = 1, .equipmentId = unknownId}, Error::FailedFindItem);
    expectRefusal(Req_ExchangeEquipment{.heroId = 1, .exchangeEquipmentId = unknownId}, Error::FailedFindItem);
}

} // namespace
} // namespace Game
