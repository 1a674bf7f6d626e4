/*
 * Sends account requests to the game's local server and checks the answers, the stored data and
 * what is left of it after the server is stopped. ask() expects an answer and errorOf() a refusal,
 * while block() reaches into the server's data to prepare or inspect it without a request. A check
 * placed after killServer() shows that a change was stored and not only held in memory. goTo()
 * moves the clock, which the daily and weekly rules depend on.
 */
#include "engine/core/Files.h"
#include "engine/platform/services/Analytics.h"
#include "game/server/ServerTest.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/settings/GameOptionHelper.h"
#include "game/table/lobby/AccountTables.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AccountProtocolsTest : public ServerTest {
protected:
    // The login mission's attempts show how many logins were counted in the current day or week.
    // The mission class asked for must contain a Login mission.
    static int logins(eMissionClass missionClass) {
        const auto isLogin = [](const LocalMission& mission) { return mission.missionType() == eMission::Login; };
        return block<LocalMissionData>().getMissions(missionClass)->findMemberLinq(isLogin)->attemptsValue();
    }
};

TEST_F(AccountProtocolsTest, OnlyTheFirstLoginOfADayCounts) {
    const Res_Login first = ask(Req_Login{});
    EXPECT_TRUE(first.isFirstAppStart && first.isActiveSoldierTutorial);
    // The very first login is not a daily one; that flag is for a later day on which the player
    // comes back.
    EXPECT_FALSE(first.isDailyLogin);
    EXPECT_EQ(missionAnnouncements, 1);
    EXPECT_EQ(block<LocalShopData>().generalShop()->itemCount(), Define::GENERAL_SHOP_ITEM_COUNT);
    EXPECT_FALSE(block<LocalShopData>().generalShop()->isAutoRenewaled());

    killServer();
    // 86,399 is one less than the 86,400 seconds of a day, so this is the last second before
    // midnight.
    goTo(DateTime::today().addSeconds(86'399));
    const Res_Login second = ask(Req_Login{});
    EXPECT_FALSE(second.isFirstAppStart || second.isDailyLogin || second.isNewClearMission);
    EXPECT_EQ(logins(eMissionClass::Weekly), 1);
}

TEST_F(AccountProtocolsTest, ANewDayResetsTheDailyLimitsForGood) {
    ask(Req_Login{});
    block<LocalShopData>().currencyShop()->incAdShowCount(eShop::Gem);
    block<LocalShopData>().generalShop()->manualRenewal();
    block<LocalAttendanceData>().attendance()->checkMonthlyReset();
    block<LocalAttendanceData>().attendance()->setReceive(1);
    // The changes above went straight into the data and not through a request, so they have to be
    // saved by hand.
    front().saveUsedDatas();

    goTo(DateTime::today().addDays(1).addSeconds(1));
    std::vector<std::string> events;
    const auto watch = service<Analytics>().subscribe([&](const AnalyticsEvent& event) {
        // Each event arrives once for every channel, so without this filter the list would hold it
        // more than once.
        if (event.channel == AnalyticsEvent::Channel::Analytics)
            events.push_back(event.name);
    });
    const Res_Login login = ask(Req_Login{});
    EXPECT_THAT(events, ElementsAre("Attendance_Day_2"));
    EXPECT_THAT(readFile(dataFolder() / "analytics.jsonl"), Not(HasSubstr("Attendance_Day_1"))) << "the install";
    EXPECT_TRUE(login.isDailyLogin && login.isNewClearMission);
    // The limits are read again from what was stored. A reset done only in memory would bring the
    // old counts back.
    killServer();
    EXPECT_EQ(block<LocalShopData>().currencyShop()->getAdViewCount(eShop::Gem), 0);
    EXPECT_EQ(block<LocalShopData>().generalShop()->manualRenewalCount(), 0);
    EXPECT_EQ(block<LocalAttendanceData>().attendance()->getRewardDay(), 2);
    EXPECT_EQ(block<LocalAttendanceData>().loginDay(), 2);
    // The weekly count goes on rising, since the new day lies in the same week.
    EXPECT_EQ(logins(eMissionClass::Weekly), 2);
}

TEST_F(AccountProtocolsTest, WeeksBeginOnMondayAndWithAYearThatBeginsByThursday) {
    // The rows run forward in time because the counts build up. 11 January 2027 is a Monday and
    // starts again at 1. 2030 begins on a Tuesday, so 1 January opens a new week although the
    // Monday before had just opened one. 2033 begins on a Saturday, so its first day still belongs
    // to the week of 31 December and counts as 2.
    const std::pair<DateTime, int> loginsByDay[] = {
        {{2027, 1, 9, 12}, 1},   {{2027, 1, 10, 12}, 2},  {{2027, 1, 11, 12}, 1},
        {{2029, 12, 30, 12}, 1}, {{2029, 12, 31, 12}, 1}, {{2030, 1, 1, 12}, 1},
        {{2030, 1, 2, 12}, 2},   {{2032, 12, 31, 12}, 1}, {{2033, 1, 1, 12}, 2},
    };
    for (const auto& [day, count] : loginsByDay) {
        goTo(day);
        ask(Req_Login{});
        EXPECT_EQ(logins(eMissionClass::Weekly), count) << day.toString();
    }
}

TEST_F(AccountProtocolsTest, TheAccountRisesForGoldUpToItsTop) {
    const int price = rowOf<AccountUpgradeRow>(1)->needGold();
    // One coin short of the price is the closest case that must be refused, and the refusal must
    // leave the whole state as it was.
    hold(eCurrency::Gold, price - 1);
    const std::string before = wholeState();
    EXPECT_EQ(errorOf(Req_UpgradeAccount{}), Error::NotEnoughGold);
    EXPECT_EQ(wholeState(), before);
    EXPECT_THAT(errorBoxes, ElementsAre(HasSubstr("NotEnoughGold")));

    hold(eCurrency::Gold, price);
    EXPECT_EQ(ask(Req_UpgradeAccount{}).gold->count(), 0);
    killServer();
    EXPECT_EQ(ask(Req_GetAccountLevel{}).accountLevel, 2);

    // The account is at level 2 by now, so this loop pays for each step up to the highest level
    // with the tutorial's free gold. Such an answer carries no gold entry.
    for (int level = 2; level < tableOf<AccountUpgradeTable>().maxLevel(); ++level)
        EXPECT_FALSE(ask(Req_UpgradeAccount{.isTutorialFreeGold = true}).gold);
    EXPECT_GT(missionAnnouncements, 0);
    // No gold is held at this point either, so the top level is checked before the price.
    EXPECT_EQ(errorOf(Req_UpgradeAccount{}), Error::NoMoreUpgrade);
}

TEST_F(AccountProtocolsTest, HintsAreOfferedOnce) {
    block<LocalHeroData>().getSelectHero()->upgrade();
    // Asking is what marks the hint as shown: the same question after the restart gets a no,
    // though nothing else was sent.
    EXPECT_TRUE(ask(Req_IsShowUpgradeTip{}).isShow);
    EXPECT_TRUE(ask(Req_IsShowNarrative{}).isShow);
    ask(Req_SetIncMaxEnergyToolTipShowCount{});
    killServer();
    EXPECT_FALSE(ask(Req_IsShowUpgradeTip{}).isShow);
    EXPECT_FALSE(ask(Req_IsShowNarrative{}).isShow);
    EXPECT_EQ(ask(Req_GetIncMaxEnergyToolTipShowCount{}).count, 1);

    // The mark is cleared again, so the no that follows comes from the soldier's upgrade. The
    // hero's upgrade above did not have that effect.
    block<LocalGameData>().setShowedShowUpgradeTip(false);
    block<LocalSoldierData>().findOrCreateSoldier(2)->upgrade();
    EXPECT_FALSE(ask(Req_IsShowUpgradeTip{}).isShow);
}

TEST_F(AccountProtocolsTest, OptionsFollowACloudLoad) {
    GameOptionHelper& options = GameOptionHelper::instance();
    options.initialize();
    options.changeSfxValue(0.25f);
    // The copy holds 0.25 while the running options go on to 0.5, which makes it possible to tell
    // at the end whose value was kept.
    const std::string cloud = wholeState();
    options.changeSfxValue(0.5f);

    ASSERT_TRUE(front().setCloudData(cloud, "", ""));
    options.setStageLayout(eStageLayout::B);
    options.save();
    // After a cloud load the server turns down the options still in memory, which would overwrite
    // the loaded ones. The refusal is silent: no error box opens.
    EXPECT_EQ(errorOf(Req_SetGameOption{}), Error::Ignore);
    EXPECT_THAT(errorBoxes, testing::IsEmpty());
    killServer();
    EXPECT_EQ(toJson(ask(Req_GetGameOption{}).gameOption),
              R"({"m_graphicQuality":1,"m_sfxVolume":0.25,"m_bgmVolume":1,"m_stageLayout":1})");
}

TEST_F(AccountProtocolsTest, TheFirstDueTutorialIsNamed) {
    using enum eTutorialId;
    useTable("Tutorial", {"1 1 1 0", "4 2 1 0", "10 0 0 0", "12 3 2 0"});
    // None at the head of the list is passed over and is also the answer when nothing is due.
    // Equipment stands before WorldMap and WorldMap before Soldier, and that is the order in which
    // they win below.
    const auto due = [](int enterStageId) {
        return ask(Req_IsActiveTutorial{.tutorialIds = {None, Equipment, WorldMap, Soldier},
                                        .enterStageId = enterStageId})
            .tutorialId;
    };
    EXPECT_EQ(due(2), None);
    EXPECT_EQ(due(1), Soldier);
    markCleared(1);
    // Entering stage 1 still makes Soldier due, but WorldMap became due with the cleared stage and
    // goes first.
    EXPECT_EQ(due(1), WorldMap);
    block<LocalGameData>().upgradeAccount();
    EXPECT_EQ(due(1), Equipment);

    ask(Req_SetCompleteTutorial{.tutorialId = Equipment});
    // None has no row in the table, so it cannot be completed, and the failed request leaves the
    // next answer as it was.
    EXPECT_EQ(errorOf(Req_SetCompleteTutorial{.tutorialId = None}), Error::FailedFindRow);
    EXPECT_EQ(due(1), WorldMap);
    restartServer();
    EXPECT_EQ(due(1), WorldMap);
    EXPECT_THAT(ask(Req_GetCompletedTutorials{}).completedIds, ElementsAre(12));
}

TEST_F(AccountProtocolsTest, RequestsAndAnswersAreTraced) {
    // Requests and answers are written at this level. The answer's entry ends with gold as null,
    // because the upgrade was free.
    Logx::setLevel(Logx::eLevel::Trace);
    ask(Req_UpgradeAccount{.isTutorialFreeGold = true});
    EXPECT_THAT(
        logEntries(),
        Contains(testing::Field(&LogEntry::message, HasSubstr(R"(Req_UpgradeAccount : {"isTutorialFreeGold":true})"))));
    EXPECT_THAT(logEntries(),
                Contains(testing::Field(&LogEntry::message, HasSubstr(R"([],"accountLevel":2,"gold":null})"))));
}

} // namespace

} // namespace Game
