/*
 * Plays reward claims through the game server and checks what is paid, when a repeat is refused
 * and what makes a reward claimable again. Requests go through ask, or through expectRefusal where
 * an error is due, and the totals are compared with table rows or with small tables set by the
 * test. Balances build up within a test, so the order of its claims matters. Where killServer
 * stands between a claim and its repeat, the refusal has to come from state that outlives the
 * server. Moving the clock then opens the next day, week, month or season.
 */
#include "game/server/ProtocolTest.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/table/lobby/AFKTables.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/MissionTables.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/table/lobby/ShopTables.h"

namespace Game {
namespace {

class RewardProtocolsTest : public ProtocolTest {
protected:
    // Daily and weekly missions share one table class, so the table enum picks which is searched.
    // Callers dereference the result unchecked, so the mission type must exist in that table.
    static RowPtr<MissionRow> missionOf(eTable table, eMission type) {
        return GameTableHelper::instance().getTable<MissionTable>(table)->findRow(
            [&](const MissionRow& row) { return row.missionType() == type; });
    }
    static int points() { return ask(Req_GetRankingPoint{}).point; }
};

TEST_F(RewardProtocolsTest, ADailyMissionAndItsBonusPayOnceADay) {
    const auto row = missionOf(eTable::DailyMission, eMission::UseHeroSkill);
    const auto bonus = tableOf<AdditionalMissionRewardTable>().findRows(eAdditionalMissionReward::Daily).front();
    const Req_ReceiveMissionReward claim{.missionClass = eMissionClass::Daily, .missionId = row->id()};
    const Req_ReceiveAdditionalMissionReward claimBonus{.missionClass = eMissionClass::Daily,
                                                        .additionalMissionRewardId = bonus->id()};
    // The second pass repeats the first on a new day, so expected balances are multiples of day,
    // while progress and claims must start from nothing again.
    for (int day = 1; day <= 2; ++day) {
        // Stops one use short of the goal, so the refusal below tests the boundary and the next
        // use is the one that clears the mission.
        for (int count = 1; count < row->attemptsRequired(); ++count)
            ask(Req_UseHeroSkill{});
        expectRefusal(claim, Error::NotClearMission);
        EXPECT_TRUE(ask(Req_UseHeroSkill{}).isNewClearMission);
        // Clearing alone earns no ranking points; the claim does. On day 2 the total is still one
        // value, from day 1's claim, which also shows that the bonus added none.
        EXPECT_EQ(points(), (day - 1) * rowOf<RankingPointRow>(eRankingPoint::ClearDailyMission)->value());

        const Res_ReceiveMissionReward res = ask(claim);
        EXPECT_EQ(res.gold->count(), day * row->rewardGold());
        // The login mission is cleared too, but not claimed.
        EXPECT_EQ(res.clearCount, 1);
        EXPECT_EQ(ask(claimBonus).gem->count(), day * bonus->rewardGem());
        killServer();
        expectRefusal(claim, Error::AlreadyReceivedReward);
        expectRefusal(claimBonus, Error::AlreadyReceivedReward);
        loginAfterDays(1);
    }
}

TEST_F(RewardProtocolsTest, WeeklyMissionsComeBackOnMondayAndAccountMissionsNever) {
    const auto weekly = missionOf(eTable::WeeklyMission, eMission::UseHeroSkill);
    for (int count = 0; count < weekly->attemptsRequired(); ++count)
        ask(Req_UseHeroSkill{});
    const Req_ReceiveMissionReward claimWeekly{.missionClass = eMissionClass::Weekly, .missionId = weekly->id()};
    ask(claimWeekly);
    const int weeklyPoints = rowOf<RankingPointRow>(eRankingPoint::ClearWeeklyMission)->value();

    const auto account = tableOf<AccountMissionTable>().findRow(
        [](const MissionRow& row) { return row.missionType() == eMission::ClearStage; });
    // Progress is fed straight into the mission data instead of playing stages, using the row's
    // own second condition value so that the calls count towards it.
    for (int count = 0; count < account->attemptsRequired(); ++count)
        block<LocalMissionData>().checkMission(eMission::ClearStage, toInt(eStageDifficulty::Hard),
                                               account->conditionValue02());
    const Req_ReceiveMissionReward claimAccount{.missionClass = eMissionClass::Account, .missionId = account->id()};
    EXPECT_EQ(ask(claimAccount).gem->count(), account->rewardGem());
    EXPECT_EQ(held(eCurrency::Gold), weekly->rewardGold() + account->rewardGold());
    // The account claim leaves the points at the weekly amount, so only the weekly mission adds to
    // the ranking here.
    EXPECT_EQ(points(), weeklyPoints);

    // With a Monday reset, these steps need a clock that starts on a Wednesday: four days on is
    // Sunday, one more is Monday. The error then changes to NotClearMission because the progress
    // is gone along with the claim.
    loginAfterDays(4);
    expectRefusal(claimWeekly, Error::AlreadyReceivedReward);
    loginAfterDays(1);
    expectRefusal(claimWeekly, Error::NotClearMission);
    expectRefusal(claimAccount, Error::AlreadyReceivedReward);
}

TEST_F(RewardProtocolsTest, ThePassPaysEachReachedLevelOncePerTrackAndSeason) {
    const int season = ask(Req_GetSeasonPass{}).seasonPass->id();
    // Amounts of 1, 10, 100 and 1000 make each sum show which rows were paid. Item 3 is the free
    // track's gold and item 4 the premium track's gem; the last row belongs to the next season.
    useTable("SeasonPassReward",
             {fmt::format("1 {} 1 3 1 4 1 2", season), fmt::format("2 {} 2 3 10 4 10 3", season),
              fmt::format("3 {} 3 3 100 4 100 0", season), fmt::format("4 {} 1 3 1000 4 1000 0", season + 1)});
    EXPECT_EQ(buy(Req_BuySeasonPassExp{}, eCurrency::Gem, Server::getSetting(GameSetting::SeasonPassExpBuyGem),
                  Error::NotEnoughGem)
                  .seasonPass->level(),
              2);
    const Req_ReceiveSeasonPassReward first{.level = 1, .seasonPassType = eSeasonPass::Free};
    ask(first);
    expectRefusal(first, Error::AlreadyReceivedReward);
    // Has to skip level 1, claimed just above, and pay only level 2. No gems may arrive while the
    // premium pass is not bought.
    ask(Req_ReceiveAllSeasonPassReward{});
    EXPECT_EQ(held(eCurrency::Gem), 0);

    ask(Req_BuyPremiumPass{});
    killServer();
    expectRefusal(Req_BuyPremiumPass{}, Error::AlreadyBuyPremiumPass);
    ask(Req_ReceiveAllSeasonPassReward{});
    // Both totals are 1 + 10: levels 1 and 2 once per track, level 3 not reached. Paying the free
    // track again would raise the gold to 22.
    EXPECT_EQ(held(eCurrency::Gold), 11);
    EXPECT_EQ(held(eCurrency::Gem), 11);

    goTo(rowOf<SeasonPassRow>(season + 1)->startDate().addSeconds(1));
    EXPECT_FALSE(ask(Req_ResetSeasonPass{}).seasonPass->isActivePremium());
    // The same level 1 request is accepted again, and 1000 proves that the new season's row was
    // used.
    EXPECT_EQ(ask(first).addItemResults.find(3)->itemAddCount, 1000);
}

TEST_F(RewardProtocolsTest, AWinOnASeasonsFirstDayCountsForItOnceThePassIsOpened) {
    // One win is worth exactly one level of experience, so counting it shows as a step from 1 to
    // 2.
    useTable("SeasonPassExp", {fmt::format("1 1 0 {}", Server::getSetting(GameSetting::SeasonPassExpPerLevel))});
    const int season = ask(Req_GetSeasonPass{}).seasonPass->id();
    goTo(rowOf<SeasonPassRow>(season + 1)->startDate().addSeconds(1));
    win();
    // This read must come before the plain one: with the flag set the win is not yet counted, and
    // the request without it brings the level to 2.
    EXPECT_EQ(ask(Req_GetSeasonPass{.isOnlyGetSeasonPasss = true}).seasonPass->level(), 1);
    EXPECT_EQ(ask(Req_GetSeasonPass{}).seasonPass->level(), 2);
}

TEST_F(RewardProtocolsTest, AttendancePaysTheNextDayOnceADayAndStartsAgainWithTheMonth) {
    useTable("Attendance", {"1 1 3 1 2", "2 2 3 10 3", "3 3 3 100 0"});
    const auto subscription = *rowOf<GemSubscriptionRow>(1);
    ask(Req_GetAttendance{});
    EXPECT_EQ(ask(Req_ReceiveGemSubscriptionReward{}).gem->count(), subscription.immediateGame());
    EXPECT_EQ(ask(Req_ReceiveAttendanceReward{}).day, 1);
    killServer();
    expectRefusal(Req_ReceiveAttendanceReward{}, Error::NotRewardToReceive);
    // Emptying the gems leaves only the next payment in the total. This time the daily gems come
    // on top, as the day's attendance has already been claimed.
    hold(eCurrency::Gem, 0);
    EXPECT_EQ(ask(Req_ReceiveGemSubscriptionReward{}).gem->count(),
              subscription.immediateGame() + subscription.dailyGem());

    loginAfterDays(5);
    hold(eCurrency::Gem, 0);
    EXPECT_EQ(ask(Req_ReceiveAttendanceReward{.isGemSubscription = true}).subscriptionGem->count(),
              subscription.dailyGem());
    passDays(31);
    ask(Req_ResetAttendance{});
    EXPECT_EQ(ask(Req_ReceiveAttendanceReward{}).day, 1);
    // Gold is 1 for day 1, 10 for day 2 and 1 for day 1 after the reset. The days missed in
    // between did not advance the count, or the 100 of day 3 would appear.
    EXPECT_EQ(held(eCurrency::Gold), 12);
}

TEST_F(RewardProtocolsTest, TheIdleModeSellsItsBagsPaysTheirItemsAndRests) {
    const auto& settings = tableOf<AFKSettingTable>();
    const int price = settings.getIntValue(AFKSettingRow::eType::TreasureBagUnlockGold);
    // Buys every bag that is not open by default, in index order, which is what makes the later
    // unlock fail with TreasureBagAllOpen.
    for (int index = settings.getIntValue(AFKSettingRow::eType::DefaultOpenTreasureBagCount);
         index < Define::MAX_AFK_TREASURE_BAG; ++index)
        EXPECT_EQ(buy(Req_UnlockTreasureBag{}, eCurrency::Gold, price, Error::NotEnoughGold).unlockIndex, index);

    Req_ReceiveTreasureBagItems bag;
    bag.items.insert(Define::GOLD_ITEM_ID, 25);
    ask(bag);
    ask(Req_EnterAFK{});
    killServer();
    // Exactly 25 means the purchases left no gold over and the bag's items were paid once.
    EXPECT_EQ(held(eCurrency::Gold), 25);
    expectRefusal(Req_UnlockTreasureBag{}, Error::TreasureBagAllOpen);
    // The valid gold entry stays in the request, so one unknown item is enough to refuse the whole
    // bag.
    bag.items.insert(unknownId, 1);
    expectRefusal(bag, Error::FailedFindRow);

    const Res_GetAFKStatus rest = ask(Req_GetAFKStatus{});
    EXPECT_EQ(rest.status, LocalAFKData::eStatus::CoolTime);
    // One past the reported end of the cooldown, where play is allowed again.
    goTo(DateTime(rest.coolTime + 1));
    EXPECT_EQ(ask(Req_GetAFKStatus{}).status, LocalAFKData::eStatus::EnablePlay);
}

TEST_F(RewardProtocolsTest, UnknownIdsAreRefusedBeforeAnyChange) {
    ask(Req_GetSeasonPass{});
    const int weeklyBonusId = tableOf<AdditionalMissionRewardTable>().findIds(eAdditionalMissionReward::Weekly).front();
    expectRefusal(Req_GetMissions{.missionClass = eMissionClass{9}}, Error::FailedFindRow);
    expectRefusal(Req_ReceiveMissionReward{.missionId = unknownId}, Error::FailedFindRow);
    // The weekly id exists, but the request keeps its default mission class, so a bonus of another
    // class is refused just like an unknown id.
    for (const int id : {unknownId, weeklyBonusId})
        expectRefusal(Req_ReceiveAdditionalMissionReward{.additionalMissionRewardId = id}, Error::FailedFindRow);
    expectRefusal(Req_ReceiveSeasonPassReward{.level = unknownId, .seasonPassType = eSeasonPass::Free},
                  Error::FailedFindRow);
    // Level 1 is a real level here; the track None is what finds no reward.
    expectRefusal(Req_ReceiveSeasonPassReward{.level = 1, .seasonPassType = eSeasonPass::None}, Error::FailedFindRow);
}

} // namespace
} // namespace Game
