/*
 * Plays battles through the server's requests, from entering a stage to the payout at its end, and
 * checks the answers together with the state they leave. A battle has to be entered first, with
 * enter() or through win(), since towers, energy and drawn cards belong to the stage being played.
 * Purchases go through buy(), which leaves the currency at exactly 0, and some later checks count
 * on that. Refusals go through expectRefusal(), which compares the saved blocks and the battle
 * before and after the request.
 */
#include "game/server/ProtocolTest.h"
#include "game/server/data/CampaignDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/SkillTables.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/table/lobby/ShopTables.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum eStageDifficulty;

using BattleProtocolsTest = ProtocolTest;

TEST_F(BattleProtocolsTest, EnteringStartsAFreshBattleWithCopiesOfTheLineUps) {
    enter();
    ask(Req_DeployTower{.towerId = 1, .mapPointId = 201, .isFree = true});
    ask(Req_RegistOrganize{.entityType = eEntity::Soldier, .id = 2, .sit = 1});
    // Place 1 still reads 0 because the battle holds the line-up as it was on entering. The
    // soldier registered above shows up only after the next enter(), which also drops the tower on
    // point 201.
    EXPECT_EQ(ask(Req_GetStage{}).stage->getSoldierId(1), 0);

    enter(2, Normal);
    EXPECT_EQ(ask(Req_GetStage{}).stage->getSoldierId(1), 2);
    EXPECT_EQ(held(eCurrency::Mineral), GameTableHelper::instance().findRow(2, Normal)->startMineral());
    EXPECT_FALSE(ask(Req_GetStageTower{.mapPointId = 201}).tower);
    EXPECT_EQ(ask(Req_GetStageTowers{}).towers->e_ownIds(),
              GameTableHelper::instance().getUnlockAllIds(0, eEntity::Tower));
}

TEST_F(BattleProtocolsTest, AWinPaysOpensAndIsSavedWhileALossOnlyConsoles) {
    const auto row = GameTableHelper::instance().findRow(1, Easy);
    const int fragmentId = GameTableHelper::instance().findEquipmentFragmentItem(eGrade::Normal);
    // With isShowAd set the payouts double: gold after the loss and the win, and on the win 2
    // fragments become 4.
    Req_EndBattle end{.isShowAd = true, .randRewardItemId = fragmentId, .randRewardItemCount = 2};
    enter();
    EXPECT_FALSE(ask(end).isNewStageOpen);
    EXPECT_EQ(held(eCurrency::Gold), 2 * row->failRewardGold());
    EXPECT_FALSE(ask(Req_GetItem{.itemId = fragmentId}).item);
    EXPECT_EQ(ask(Req_GetRankingPoint{}).point, 0);

    end.isSuccess = true;
    EXPECT_TRUE(ask(end).isNewStageOpen);
    // The server is dropped before the checks, so they read what was saved. The gold is the sum of
    // both battles.
    killServer();
    EXPECT_EQ(held(eCurrency::Gold), 2 * (row->failRewardGold() + row->clearRewardGold()));
    EXPECT_EQ(ask(Req_GetItem{.itemId = fragmentId}).item->count(), 4);
    EXPECT_EQ(ask(Req_GetRankingPoint{}).point, tableOf<RankingPointTable>().getStagePoint(1, Easy));
    EXPECT_EQ(Server::getStageStatus()->lastOpenStageId(), 2);
    EXPECT_EQ(Server::getStageProgress(1)->lastOpenDifficulty(), Normal);
    EXPECT_TRUE(block<LocalChapterData>().e_successChapterIds().contains(1));
    const auto pass = ask(Req_GetSeasonPass{}).seasonPass;
    // The pass starts at level 1, so the levels gained times the price of one, plus the rest, give
    // the experience earned in total. At 100 a level, level 3 with 20 left would be 220.
    EXPECT_EQ((pass->level() - 1) * Server::getSetting(GameSetting::SeasonPassExpPerLevel) + pass->exp(),
              rowOf<SeasonPassExpRow>(eSeasonPassExp::FailStage)->exp() +
                  rowOf<SeasonPassExpRow>(eSeasonPassExp::ClearStage)->exp());

    win(1, Normal);
    win(1, Hard);
    // Winning Easy once more opens nothing and must not pull the last open difficulty back from
    // Hard.
    EXPECT_FALSE(win(1, Easy).isNewStageOpen);
    EXPECT_EQ(Server::getStageProgress(1)->lastOpenDifficulty(), Hard);
}

TEST_F(BattleProtocolsTest, OnlyAFirstWinUnlocksTheStagesPackage) {
    const auto package =
        tableOf<PackageShopTable>().findRow([](const auto& row) { return row.getUnlockStageId() > 0; });
    win(package->getUnlockStageId());
    // Removing the package between the two wins makes a second unlock visible, for the last
    // request would then find it again.
    ask(Req_RemovePackageShopItem{.packageShopId = package->id()});
    win(package->getUnlockStageId());
    EXPECT_FALSE(ask(Req_GetPackageShopItem{.packageShopId = package->id()}).packageShopItem);
}

TEST_F(BattleProtocolsTest, EachPurchaseTakesItsPriceOrNothing) {
    using enum eCurrency;
    enter();
    const int cardId = tableOf<CardTable>().firstRowId();
    buy(Req_ContinueBattle{}, Gem, Server::getSetting(GameSetting::ContinueBattleGem), Error::NotEnoughGem);
    // Inside buy() the hero is first asked for with 29 minerals, which is refused without a
    // change, and then with 30, which leaves 0.
    buy(Req_SpawnHero{.mineral = 30}, Mineral, 30, Error::NotEnoughMineral);
    buy(Req_UseCurrency{.currencyType = Mineral, .currencyValue = 7}, Mineral, 7, Error::NotEnoughCurrency);
    buy(Req_PayToDrawCard{}, Mineral, Server::getSetting(GameSetting::MineralToDrawCard), Error::NotEnoughCurrency);
    buy(Req_BuySpecialCard{.cardId = cardId}, Gem, Server::getSetting(GameSetting::SpecialCardOrderGem),
        Error::NotEnoughCurrency);
    // A single entry shows that the refused attempt to buy the card added nothing, and that paying
    // for a draw gives no card by itself.
    EXPECT_THAT(ask(Req_GetCastle{}).cardIds, ElementsAre(cardId));

    // Too little energy is answered with Error::Ignore, which must open no error box. The list is
    // emptied first because the refusals above may have filled it.
    errorBoxes.clear();
    EXPECT_EQ(buy(Req_SpawnSoldier{.useEnergy = 3, .soldierId = 1}, Energy, 3, Error::Ignore).soldierLevel, 1);
    EXPECT_THAT(errorBoxes, IsEmpty());
}

TEST_F(BattleProtocolsTest, EnergyChargesToItsCapAndRisesToItsTopLevel) {
    enter();
    // Computed before the request, since maxEnergy() includes the rise afterwards.
    const int cap = Server::getStage().maxEnergy() + Server::getSetting(GameSetting::IncMaxEnergyValue);
    EXPECT_EQ(ask(Req_IncMaxEnergy{}).maxEnergy, cap);
    EXPECT_EQ(ask(Req_ChargeEnergy{.chargeValue = cap + 1}).energy->count(), cap);

    // Follows nextId from row 1 to the row where it is 0, in step with the server: each purchase
    // has to reach the level that the current row names as the next.
    for (auto row = rowOf<EnergyUpgradeRow>(1); row->nextId() != 0; row = rowOf<EnergyUpgradeRow>(row->nextId()))
        EXPECT_EQ(buy(Req_UpgradeEnergy{}, eCurrency::Mineral, row->mineralForNextLevel(), Error::NotEnoughItem)
                      .energy->level(),
                  row->nextId());
    expectRefusal(Req_UpgradeEnergy{}, Error::NoMoreUpgrade);
}

TEST_F(BattleProtocolsTest, CallingAWaveEarlyNeverCostsMineral) {
    useTable("ScreenMonsterSign", {"1 40 5 25"});
    enter();
    // The reward falls from 40 at 0 to 30 at 5 and is 0 at 20. At 90 it is still 0, so a long time
    // left never turns into a charge. Minerals are set back to 100 in each pass, which keeps the
    // passes independent.
    for (const auto& [leftTime, reward] : {std::pair(0, 40), {5, 30}, {20, 0}, {90, 0}}) {
        hold(eCurrency::Mineral, 100);
        EXPECT_EQ(ask(Req_ReceiveNextWaveWaitReward{.leftTime = leftTime}).mineral->count(), 100 + reward);
    }
}

TEST_F(BattleProtocolsTest, ATowerIsBuiltRaisedRepairedAndSold) {
    using enum eCurrency;
    enter();
    // The half taken off is rounded down, so an odd price leaves the larger half to pay: of 15, 15
    // / 2 = 7 is taken off and 8 is paid.
    const int price = rowOf<TowerRow>(1)->orderMineral() - rowOf<TowerRow>(1)->orderMineral() / 2;
    const Req_DeployTower deploy{.towerId = 1, .mapPointId = 201, .reductionPercent = -50};
    EXPECT_EQ(buy(deploy, Mineral, price, Error::NotEnoughCurrency).orderMineral, price);
    expectRefusal(Req_DeployTower{.towerId = 1, .mapPointId = 201, .isFree = true}, Error::AlreadyDeployedTower);

    const auto& levels = tableOf<TowerUpgradeTable>();
    // A row's needMineral pays for the step from its level to the next, so a tower with 5 levels
    // would take 4 purchases.
    for (int level = 1; level < levels.getMaxLevel(1); ++level)
        buy(Req_UpgradeTower{.mapPointId = 201}, Mineral, levels.findRow(1, level)->needMineral(),
            Error::NotEnoughCurrency);
    expectRefusal(Req_UpgradeTower{.mapPointId = 201}, Error::NoMoreUpgrade);
    buy(Req_RepairTower{.mapPointId = 201, .repairMineral = 9}, Mineral, 9, Error::NotEnoughMineral);

    // The repair left 0 minerals, so the count in the answer is the refund alone: a percentage of
    // the 15 in the request, rounded down.
    EXPECT_EQ(ask(Req_UndeployTower{.mapPointId = 201, .orderMineral = 15}).mineral->count(),
              15 * Server::getSetting(GameSetting::TowerUndeployRefundPerceentage) / 100);
    EXPECT_FALSE(ask(Req_DeployTower{.towerId = 1, .mapPointId = 201, .isFree = true}).mineral);
    EXPECT_FALSE(ask(Req_UndeployTower{.mapPointId = 201, .isDead = true, .orderMineral = 15}).mineral);
    expectRefusal(Req_UndeployTower{.mapPointId = 201}, Error::NotDeployedTower);
    expectRefusal(Req_RepairTower{.mapPointId = 201}, Error::NotDeployedTower);
    expectRefusal(Req_UpgradeTower{.mapPointId = 201}, Error::NotDeployedTower);
}

TEST_F(BattleProtocolsTest, TheCastleRisesToItsTopLevel) {
    enter();
    for (int level = 1; level < tableOf<CastleUpgradeTable>().maxLevel(); ++level)
        buy(Req_UpgradeCastle{}, eCurrency::Mineral, rowOf<CastleUpgradeRow>(level)->needMineral(),
            Error::NotEnoughCurrency);
    // A reduction of 100 percent leaves nothing to pay, so the refusal comes from the level and
    // not from the lack of minerals.
    expectRefusal(Req_UpgradeCastle{.reductionPercent = -100}, Error::NoMoreUpgrade);
}

TEST_F(BattleProtocolsTest, CardsAreOfferedOnlyWhereTheyCanHelp) {
    using Object = eStatEffectMainObjectType;
    const auto card = [](int id, eCardType type, Object object, int objectId, eStat stat, int value,
                         bool isOverlapping = false) {
        return fmt::format("{} 0 0 {} 10 {} 0 {} 0 {} {} 2 0 0 0 0 0 0 0 {:d}", id, toInt(type), toInt(object),
                           objectId, toInt(stat), value, isOverlapping);
    };
    const eCardType common = eCardType::NormalCommon;
    useTable("Stage", {"1 1 1 0 1 2 1 1 1 0 7 0"});
    // A reveal count of 9 against 8 cards leaves room for them all, so a card that does not appear
    // has been ruled out and not merely left undrawn.
    useTable("GameSetting", {fmt::format("{} 9", toInt(GameSetting::CardRevealCount))});
    useTable("Card", {card(1, common, Object::Soldier, 1, eStat::Health, 5, true),
                      card(2, common, Object::Hero, 0, eStat::Transform, 2),
                      card(3, eCardType::NormalSpecial, Object::Tower, 1, eStat::FreeTowerConstruction, 1),
                      card(4, common, Object::Castle, 0, eStat::Health, 5),
                      card(5, common, Object::Hero, 0, eStat::Transform, 1),
                      card(6, common, Object::Tower, 2, eStat::FreeTowerConstruction, 1),
                      card(7, common, Object::Soldier, 2, eStat::Health, 5),
                      card(8, eCardType::Encourage, Object::Hero, 0, eStat::Health, 5)});
    enter();
    const Req_DrawCards draw{.stageId = 1, .cardTypes = {common, eCardType::NormalSpecial}};
    // Card 7 raises the same stat as card 1, but for soldier 2, who has not been registered yet.
    // Cards 2 and 5 both transform the hero, with the values 2 and 1, and only the first is
    // offered.
    EXPECT_THAT(ask(draw).normalCardIds, UnorderedElementsAre(1, 2));
    EXPECT_THAT(ask(draw).specialCardIds, ElementsAre(3));
    EXPECT_THAT(ask(Req_DrawCards{.stageId = 1, .cardTypes = {eCardType::Encourage}}).specialCardIds, IsEmpty());

    for (const int id : {1, 2, 3})
        ask(Req_SelectCard{.cardId = id});
    ask(Req_RegistOrganize{.entityType = eEntity::Soldier, .id = 2, .sit = -1});
    // Card 1 is marked as overlapping and is offered again after being selected, while 2 and 3 are
    // used up. Card 7 appears without a new battle, because soldier 2 has just been registered.
    EXPECT_THAT(ask(draw).normalCardIds, UnorderedElementsAre(1, 7));
    EXPECT_THAT(ask(draw).specialCardIds, IsEmpty());
}

TEST_F(BattleProtocolsTest, UnknownIdsAreRefusedBeforeAnyChange) {
    expectRefusal(Req_UpgradeEnergy{}, Error::FailedFindRow);
    enter();
    // Ample funds rule out a refusal over the price, so that the unknown id has to be the cause.
    for (const eCurrency currency : {eCurrency::Mineral, eCurrency::Energy, eCurrency::Gem})
        hold(currency, 10'000);
    expectRefusal(Req_EnterStage{.stageId = unknownId, .difficulty = Easy}, Error::FailedFindRow);
    expectRefusal(Req_EnterStage{.stageId = 1, .difficulty = None}, Error::FailedFindRow);
    // The item has to be looked up before the win is booked, or gold and progress would already
    // have changed when it proves unknown.
    expectRefusal(Req_EndBattle{.isSuccess = true, .randRewardItemId = unknownId}, Error::FailedFindRow);
    expectRefusal(Req_SpawnSoldier{.useEnergy = 1, .soldierId = unknownId}, Error::FailedFindRow);
    expectRefusal(Req_DeployTower{.towerId = unknownId}, Error::FailedFindRow);
    expectRefusal(Req_DrawCards{.stageId = unknownId}, Error::FailedFindRow);
    expectRefusal(Req_SelectCard{.cardId = unknownId}, Error::FailedFindRow);
    expectRefusal(Req_BuySpecialCard{.cardId = unknownId}, Error::FailedFindRow);
}

} // namespace
} // namespace Game
