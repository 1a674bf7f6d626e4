/*
 * Works mostly on the saved blocks themselves, not through requests. Some tests damage or fill the
 * server's blocks and restart, since quitting saves and starting loads and repairs. Others build a
 * single object, such as a line-up or an attendance sheet, and drive it alone. Small tables put in
 * by useTable make the expected numbers follow from their rows, and the virtual clock is moved to
 * reach resets and expiries.
 */
#include "game/server/ServerTest.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/LocalAFKData.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/SeasonPassTables.h"

namespace Game {
namespace {

using testing::ElementsAre;
using SavedStateTest = ServerTest;

TEST_F(SavedStateTest, ANewPlayersStateReadsBackAsItWasWritten) {
    EXPECT_EQ(held(eCurrency::Gem), 0);
    EXPECT_EQ(block<LocalHeroData>().getSelectHero()->uuid(), 1);
    EXPECT_EQ(Server::getOrganizes(eEntity::Soldier)->getSelectPreset()->findId(0), 1);
    const std::string state = wholeState();
    restartServer();
    EXPECT_EQ(wholeState(), state);
    // Blocks that nothing here has touched must be in the store as well.
    for (const eLocalData key : enumValues<eLocalData>())
        EXPECT_TRUE(front().isExistData(enumName(key))) << enumName(key);
}

// The broken values are saved by the restart and repaired while loading: an unknown hero gives way
// to hero 1, and preset 99 to preset 0.
TEST_F(SavedStateTest, LoadingPutsBackWhatNoPlayerCanBeWithout) {
    block<LocalHeroData>().setSelectHeroId(999);
    Server::getOrganizes(eEntity::Soldier)->setSelectPresetIndex(99);
    *Server::getOrganizes(eEntity::Tower) = {};
    // A currency block without currencies. The assignment replaces the whole block, so the text
    // itself has to bring the used mark that gets it saved.
    block<LocalCurrencyData>() = fromJson<LocalCurrencyData>(R"({"m_name":"Currency","m_isUsed":true})");
    restartServer();
    EXPECT_EQ(block<LocalHeroData>().getSelectHero()->uuid(), 1);
    EXPECT_EQ(Server::getOrganizes(eEntity::Soldier)->selectPresetIndex(), 0);
    EXPECT_TRUE(Server::getOrganizes(eEntity::Tower));
    EXPECT_TRUE(Server::getCurrency(eCurrency::Gold) && Server::getCurrency(eCurrency::Gem));
}

TEST_F(SavedStateTest, APaymentIsAllOrNothingAndAClearedMissionStaysReported) {
    useTable("DailyMission", {"6 4 1000 0 0 0"});
    LocalItemPtr gold;
    bool isNewClear = false;
    hold(eCurrency::Gold, 1200);
    // One more than is held: nothing is taken, yet gold is still filled in so that the caller can
    // show the balance.
    EXPECT_FALSE(Server::tryUseCurrency(eOrderType::Gold, 1201, gold, isNewClear));
    EXPECT_EQ(gold->count(), 1200);
    EXPECT_FALSE(isNewClear);
    EXPECT_TRUE(Server::tryUseCurrency(eEquipmentItemDrawType::Normal, 1100, gold, isNewClear));
    // Clears nothing new, but isNewClear must stay true from the payment before. The mission
    // wanted 1000 and stopped counting once cleared, so it shows 1100 and not 1200.
    EXPECT_TRUE(Server::tryUseCurrency(eCurrency::Gold, 100, gold, isNewClear));
    EXPECT_TRUE(isNewClear);
    EXPECT_EQ(block<LocalMissionData>().getMissions(eMissionClass::Daily)->findMember(6)->attemptsValue(), 1100);

    // An ad costs no currency, so the payment succeeds and hands back no item.
    EXPECT_TRUE(Server::tryUseCurrency(eOrderType::Ad, 5, gold, isNewClear));
    EXPECT_FALSE(gold);
    EXPECT_FALSE(Server::tryUseCurrency(eCurrency::Energy, 0, gold, isNewClear));
}

TEST_F(SavedStateTest, StageMissionsWantTheirDifficultyAndStageAndDailiesCountForTheAccount) {
    useTable("DailyMission", {"1 2 1 2 0 0", "2 2 1 0 15 0"});
    // Without weekly rows, and with an account mission that wants 5, a true answer can only come
    // from the two daily rows.
    useTable("WeeklyMission", {});
    useTable("AccountMission", {"1 9 5 0 0 0 0"});
    LocalMissionData missions;
    missions.create(front(), "Mission");
    EXPECT_FALSE(missions.checkMission(eMission::ClearStage, 1, 14));
    // Difficulty 3 meets the first row's 2, so that is a minimum. The second row wants stage 15 on
    // any difficulty; once both are cleared, the same win reports nothing.
    EXPECT_TRUE(missions.checkMission(eMission::ClearStage, 3, 14));
    EXPECT_TRUE(missions.checkMission(eMission::ClearStage, 1, 15));
    EXPECT_FALSE(missions.checkMission(eMission::ClearStage, 3, 15));
    EXPECT_EQ(missions.getMissions(eMissionClass::Account)->findMember(1)->attemptsValue(), 2);
    EXPECT_EQ(missions.getMissions(eMissionClass::Daily)->getClearCount(), 0);
}

TEST_F(SavedStateTest, SpareEquipmentBecomesFragmentsAndUnlocksItsPackageOnce) {
    useTable("PackageShop",
             {"71 0 0 0 1 1 1 2 101 2 3 1 0 0 0 0 0 0 0 0 0", "72 0 0 0 1 1 1 2 102 1 3 1 0 0 0 0 0 0 0 0 0"});
    AddItemResults results;
    Server::addItem(101, 3, &results);
    Server::addItem(102, 1, &results);
    Server::addItem(Define::GOLD_ITEM_ID, 40, &results);
    const AddItemResults::Result& piece = *results.find(101);
    // Of three pieces one is kept and two become fragments, while itemAddCount still tells all
    // three.
    EXPECT_EQ(std::tuple(piece.item->count(), piece.itemAddCount, piece.isNew, piece.convertAddCount),
              std::tuple(1, 3, true, 2));
    EXPECT_EQ(block<LocalItemData>().items()->getCount(piece.convertId), 2);
    EXPECT_EQ(held(eCurrency::Gold), 40);
    EXPECT_THAT(results.newPackageShopIds, ElementsAre(71, 72));

    LocalPackageShop& shop = *block<LocalShopData>().packageShop();
    // The package with the least time left comes first: 72 lasts one hour and 71 two.
    EXPECT_EQ(shop.getUnexpiredSortedItems().back()->packageShopId(), 71);
    passDays(1);
    // An expired package still counts as offered, so it can't be unlocked again.
    EXPECT_FALSE(shop.addItem(72));
    shop.checkExpired();
    EXPECT_FALSE(shop.findItem(72));
}

TEST_F(SavedStateTest, ReservedExperienceGoesToTodaysSeason) {
    LocalSeasonPass& pass = *block<LocalSeasonPassData>().seasonPass();
    // The reset below needs a pass of another season to replace.
    ASSERT_NE(tableOf<SeasonPassTable>().findTodaySeasonPassId(), pass.id());
    Server::addSeasonPassReservedExp(eSeasonPassExp::FailStage);
    // Before applying, so that the experience goes to the new season; the reserve itself survives
    // the reset.
    pass.checkReset();
    pass.applyReservedExp();
    const int earned = rowOf<SeasonPassExpRow>(eSeasonPassExp::FailStage)->exp();
    EXPECT_EQ(pass.exp(), earned);

    const int perLevel = rowOf<GameSettingRow>(GameSettingRow::eType::SeasonPassExpPerLevel)->toIntValue();
    pass.addReservedExp(3 * perLevel - 1);
    pass.applyReservedExp();
    // With 100 per level and 10 earned, 10 + 299 is 309: three levels up from 1, with 9 left over.
    EXPECT_EQ(std::pair(pass.level(), pass.exp()), std::pair(4, earned - 1));
    EXPECT_EQ(pass.appliedReservedExpData().oldLevel, 1);

    pass.addReservedExp(1000 * perLevel);
    pass.applyReservedExp();
    // At the top level the surplus is dropped and the bar stays full.
    EXPECT_EQ(std::pair(pass.level(), pass.exp()), std::pair(pass.getMaxLevel(), perLevel));
}

TEST_F(SavedStateTest, TheAttendanceSheetEndsWithItsLastDayAndStartsAgainWithTheMonth) {
    LocalAttendance sheet;
    sheet.checkDailyReset();
    sheet.setReceive(Define::MAX_ATTENDANCE_DAY - 1);
    sheet.checkDailyReset();
    EXPECT_TRUE(sheet.isReceivedTodayReward());
    passDays(1);
    sheet.checkDailyReset();
    sheet.setReceive(sheet.getRewardDay());
    EXPECT_EQ(sheet.lastReceiveDay(), Define::MAX_ATTENDANCE_DAY);
    passDays(1);
    sheet.checkDailyReset();
    EXPECT_FALSE(sheet.isEnableReceiveReward());
    // 31 days on is a different month from any date.
    passDays(31);
    sheet.checkDailyReset();
    EXPECT_EQ(sheet.getRewardDay(), 1);
}

TEST_F(SavedStateTest, ALineUpHoldsEachIdOnceOnFourSits) {
    LocalOrganize lineUp;
    EXPECT_TRUE(lineUp.regist(10, 3));
    EXPECT_FALSE(lineUp.regist(10, 0));
    EXPECT_FALSE(lineUp.regist(11, 4));
    // A sit of -1 takes a free one, here 0, 1 and 2, as 10 already has sit 3.
    for (const int id : {11, 12, 13})
        EXPECT_TRUE(lineUp.regist(id, -1));
    EXPECT_FALSE(lineUp.regist(14, -1));
    // A named sit may be taken over, so 14 replaces 13 even in a full line-up.
    EXPECT_TRUE(lineUp.regist(14, 2));
    EXPECT_THAT(lineUp.getIds(), ElementsAre(10, 11, 12, 14));
}

TEST_F(SavedStateTest, AHeroFillsEmptiedSlotsBeforeNewOnes) {
    useTable("EquipmentSlot", {"1 1", "2 2"});
    LocalHero hero;
    EXPECT_EQ(hero.equipEquipment(101), 0);
    EXPECT_EQ(hero.equipEquipment(102), -1);
    hero.upgrade();
    // Exchanging for id 0 empties the slot; 102 then takes slot 0 before 103 opens slot 1.
    EXPECT_EQ(hero.exchangeEquipment(101, 0), 0);
    EXPECT_EQ(hero.equipEquipment(102), 0);
    EXPECT_EQ(hero.equipEquipment(103), 1);
    EXPECT_EQ(hero.exchangeEquipment(101, 104), -1);
}

TEST_F(SavedStateTest, EnergyStopsAtACapThatEachBattleResets) {
    LocalStage& stage = Server::getStage();
    const int cap = rowOf<AccountUpgradeRow>(1)->maxEnergy();
    stage.initialize(1, eStageDifficulty::Easy, 1);
    stage.incMaxEnergy(2);
    EXPECT_EQ(Server::addCurrency(eCurrency::Energy, 999)->count(), cap + 2);
    // A new battle drops both the energy held and the 2 added to the cap.
    stage.initialize(1, eStageDifficulty::Easy, 1);
    EXPECT_EQ(held(eCurrency::Energy), 0);
    EXPECT_EQ(stage.maxEnergy(), cap);
}

TEST_F(SavedStateTest, TheIdleModeRestsFromWhenThePlayerIsBack) {
    using enum LocalAFKData::eStatus;
    LocalAFKData& idle = block<LocalAFKData>();
    idle.setReadyCoolTime();
    passDays(2);
    // The first check after the absence starts the rest from now; the second must not end it
    // early.
    idle.checkStatus();
    idle.checkStatus();
    EXPECT_EQ(idle.status(), CoolTime);
    goTo(DateTime(idle.coolTime()).addSeconds(1));
    idle.checkStatus();
    EXPECT_EQ(idle.status(), EnablePlay);
}

} // namespace

} // namespace Game
