/*
 * Plays the missions window and the season pass by taps from the lobby, and checks what they show,
 * open and pay. A test starts from a prepared save, runs scripts against named targets on the
 * screen, then reads the player's state through requests or currency counts. The currency sums are
 * read after a restart, so they prove what was saved and not only what was shown. Replaced tables
 * and the save's own preparation have to be given before or with start. Indices in target paths
 * count from 0 but season levels from 1, so SeasonLevel[2] is level 3.
 */
#include "game/server/packet/SeasonPassPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/system/SettingTables.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/ui/lobby/season/UISeasonPassRewardScrollItem.h"

namespace Game {
namespace {

class MissionWindow : public LobbyTest {
protected:
    // On top of the save's two cleared stages, fifteen wins of stage 1 reserve the points that
    // take the season from Lv. 1 to Lv. 3. Run as the save's prepare, it comes before the
    // currencies are set, so whatever these wins pay is not in the sums checked later.
    static void reserveTwoLevels() {
        for (int i = 0; i < 15; ++i)
            win(1);
    }
    // Makes a new request at each call, so the answer is the pass as it stands after the taps
    // played before it.
    static std::shared_ptr<LocalSeasonPass> pass() {
        return ask(Req_GetSeasonPass{.isOnlyGetSeasonPasss = true}).seasonPass;
    }
};

// The save begins with no gold and no gems, so the sums at the end, 550 and 15, come from the four
// claims alone: two daily missions, the first daily bonus and one account milestone. Daily claims
// must leave the weekly count at 0.
TEST_F(MissionWindow, ClaimsPayOnceAndOpenTheirOwnBonus) {
    start({.clearedStages = 3});
    play(R"(tap BottomMenu/Mission
            wait 0.5
            tap WeeklyTab
            tap DailyTab
            expect Daily/Mission[2]/Go
            tap Daily/Mission[0]/Claim
            tap Daily/Mission[1]/Claim
            wait 1
            expect-text Daily/Count "Completed: 2"
            expect Daily/First/Ready
            expect !Daily/Second/Ready
            tap WeeklyTab
            expect-text Weekly/Count "Completed: 0"
            tap DailyTab
            wait 2
            expect Daily/First/Ready)");
    shoot("missions-daily");
    play("tap Daily/First/Prize \n tap AccountTab");
    shoot("missions-account");
    play("tap Milestones/Mission[0]/Claim");

    restart();
    EXPECT_EQ(held(eCurrency::Gold), 100 + 250 + 200);
    EXPECT_EQ(held(eCurrency::Gem), 5 + 10);
    play("tap BottomMenu/Mission \n wait 0.5 \n expect Daily/First/Tick \n expect Daily/Mission[0]/Go");
}

// The first bonus needs two claims, and pays once. It is judged both as a claim is made and as the window opens.
TEST_F(MissionWindow, ABonusIsEnabledFromExactlyTheClaimsItNeedsUntilItIsPaid) {
    start({.clearedStages = 3});
    // Closes the window and opens it again, so that the bonus is judged from the stored claims and
    // not from what the open window remembers.
    const auto reopen = [&](std::string_view check) {
        play(fmt::format("back \n wait 1 \n tap BottomMenu/Mission \n wait 0.5 \n {} Daily/First/Prize", check));
    };
    play("tap BottomMenu/Mission \n wait 0.5 \n expect-disabled Daily/First/Prize");
    play("tap Daily/Mission[0]/Claim \n wait 1 \n expect-disabled Daily/First/Prize");
    reopen("expect-disabled");
    // The same path as before, but after the wait the first place holds another mission that can
    // be claimed. This is the second claim, and the bonus lights.
    play("tap Daily/Mission[0]/Claim \n wait 1 \n expect-enabled Daily/First/Prize");
    reopen("expect-enabled");
    play("tap Daily/First/Prize \n wait 1 \n expect-disabled Daily/First/Prize");
    reopen("expect-disabled");
}

// The menu and the window's tabs open with the stage that unlocks the missions, and a level of the season is bought
// from exactly its price.
TEST_F(MissionWindow, MissionsOpenWithTheirStageAndASeasonLevelIsEnabledFromExactlyItsPrice) {
    start({});
    const int unlockStage = rowOf<UnlockContentRow>(eUnlockContentType::Mission)->stageId();
    // The stage comes from the table, so the test follows a change of it. If the row says 2, a
    // save with 1 stage cleared must find the missions shut and one with 2 must find them open.
    for (const auto& [cleared, check] :
         {std::pair{unlockStage - 1, "expect-disabled"}, {unlockStage, "expect-enabled"}}) {
        start({.clearedStages = cleared});
        play(fmt::format("{} BottomMenu/Mission", check));
        // A disabled menu button offers no way in, so the window is opened directly. Its tabs can
        // then be checked in both cases.
        GameUIHelper::getInstance()->openGameWindow(
            GameUIHelper::makeWindowData<UIMissionWindowData>(eResource::UIMissionWindow));
        play(fmt::format("wait 1 \n {} WeeklyTab \n back \n wait 1", check));
    }

    // For a price of 100 the player holds 100, then 99, then 0, and only the first lights the
    // button. The window is closed after each round, so the next one opens it on the new count.
    for (const auto& [count, check] :
         edgesOf(rowOf<GameSettingRow>(GameSettingRow::eType::SeasonPassExpBuyGem)->toIntValue())) {
        GameLocalProtocol::getCurrency(eCurrency::Gem)->setCount(count);
        play(fmt::format("tap BottomMenu/SeasonPass \n wait 1 \n {} BuyLevel \n back \n wait 1", check));
    }
}

TEST_F(MissionWindow, WhatTheStripOrTheTrackHasNoPlaceForIsLoggedAndLeftOut) {
    // The third cell is the number of claims needed. Four rows have 1 in the second cell and count
    // as Daily, one more than the strip has slots, so the row that needs 8 is left out and the
    // third slot shows 6.
    useTable("AdditionalMissionReward", "1 1 2 5\n2 1 4 10\n3 1 6 15\n4 1 8 20\n5 2 3 20\n");
    start({.clearedStages = 3});
    // A failure has to be announced before the step that logs it, here and for the level below.
    session->expectFailure("has 3 slots for 4 Daily bonuses");
    play("tap BottomMenu/Mission \n wait 0.5 \n expect-text Daily/Third/Needed 6 \n tap SeasonTab \n wait 1");
    session->expectFailure("no reward cell for level 99");
    UIComponent::sendMessage(eUIMessage::ApplySeasonPassReservedExp, 99, false);
    play("wait 1 \n expect SeasonLevel[0]");
}

// With three stages cleared, one mission leads to the next stage, 1-4, and another to the shop.
// The last one is further down the list, which is dragged up before the tap. A single back from
// the gold shop must leave no window open, so Go may not keep the missions window beneath.
TEST_F(MissionWindow, GoLeadsToWhereTheMissionIsDone) {
    start({.clearedStages = 3});
    play(R"(tap BottomMenu/Mission
            wait 0.5
            tap Daily/Mission[2]/Go
            wait 2
            expect-text UIStageWindow/Title "Stage 1-4")");
    restart();
    play(R"(tap BottomMenu/Mission
            wait 0.5
            drag Daily/List 0 -300
            wait 1
            tap Daily/Mission[5]/Go
            wait 1
            expect GeneralShop
            tap Gold
            expect GoldShop
            back
            wait 1)");
    EXPECT_EQ(GameUIHelper::getInstance()->windowCount(), 0);
}

// The one line put in place of the table gives an account mission that is not done yet, so the
// first milestone offers Go and not Claim.
TEST_F(MissionWindow, GoOnAnAccountLevelOpensTheLineUp) {
    useTable("AccountMission", "201 10 3 0 0 200 10\n");
    start({.clearedStages = 3});
    play(R"(tap BottomMenu/Mission
            wait 0.5
            tap AccountTab
            tap Milestones/Mission[0]/Go
            wait 1
            expect UIOrganizeWindow
            expect !UIAccountWindow
            expect !UIMissionWindow)");
}

// Both stages of the first chapter are cleared on Easy, but the second chapter asks for stage 2 on
// Normal. The next stage in order would be in that locked chapter, so Go has to stop at 1-2.
TEST_F(MissionWindow, GoDoesNotEnterALockedChapter) {
    useThreeChapters();
    start({.clearedStages = 2});
    play(R"(tap BottomMenu/Mission
            wait 0.5
            tap Daily/Mission[1]/Go
            wait 2
            expect-text UIStageWindow/Title "Stage 1-2")");
}

TEST_F(MissionWindow, TheLockLeavesTheSeasonPassOpen) {
    start({});
    GameUIHelper::getInstance()->openGameWindow(
        GameUIHelper::makeWindowData<UIMissionWindowData>(eResource::UIMissionWindow));
    play("wait 1 \n expect-text Locked/LockText \"Clear Stage 1-2 to unlock\"");
    shoot("missions-locked");
    // The missions are locked for this save, yet the reward of the first season level can be
    // claimed from the same window.
    play("tap SeasonTab \n tap SeasonLevel[0]/Free");
    EXPECT_TRUE(pass()->isReceived(eSeasonPass::Free, 1));
}

// The reserved levels are played as an animation: after 0.2 s level 3 is still locked, after 3 s
// it is ready. One level is then bought, which makes 4, so with the premium track open
// SeasonLevel[3] is ready and SeasonLevel[4] stays locked. The save starts without gold, so the
// 1100 at the end were paid during the play.
TEST_F(MissionWindow, TheSeasonPlaysItsLevelsAndPaysBothTracks) {
    start({.clearedStages = 2, .gems = 500, .prepare = reserveTwoLevels});
    play(R"(tap BottomMenu/SeasonPass
            wait 0.2
            expect SeasonLevel[2]/Free/Lock
            wait 3
            expect-text Experience/Level "Lv. 3"
            expect SeasonLevel[2]/Free/Ready
            expect SeasonLevel[2]/Premium/Lock
            drag 700,560 400 0
            wait 1
            tap SeasonLevel[1]/Free
            tap BuyLevel
            wait 0.5
            expect-text UIOrderConfirmWindow/Buy Buy
            tap UIOrderConfirmWindow/Buy
            wait 3
            drag 700,560 500 0
            wait 1
            expect SeasonLevel[1]/Free/Tick
            expect SeasonLevel[2]/Free/Ready
            expect SeasonLevel[3]/Free/Ready)");
    shoot("season");
    play("tap Sources \n wait 0.5");
    shoot("season-points");
    play(R"(back
            wait 0.5
            tap Unlock
            wait 0.5
            expect-text UIOrderConfirmWindow/Buy Take
            tap UIOrderConfirmWindow/Buy
            wait 1
            expect SeasonLevel[3]/Premium/Ready
            expect SeasonLevel[4]/Premium/Lock
            tap ClaimAll
            wait 3
            expect SeasonLevel[3]/Premium/Tick
            expect !SeasonTab/Dot)");
    shoot("season-premium");
    restart();
    EXPECT_EQ(pass()->level(), 4);
    EXPECT_EQ(held(eCurrency::Gold), 200 + 250 + 300 + 350);
}

// While the levels are still being played, ClaimAll does nothing, which the unclaimed level 1
// proves. Changing the tab cuts the animation short: on return level 3 is shown as reached at
// once, and the same button claims up to it.
TEST_F(MissionWindow, LeavingTheSeasonInMidAnimationReleasesItsButtons) {
    start({.clearedStages = 2, .prepare = reserveTwoLevels});
    play("tap BottomMenu/SeasonPass \n wait 0.3 \n tap ClaimAll");
    EXPECT_FALSE(pass()->isReceived(eSeasonPass::Free, 1));
    play("tap DailyTab \n tap SeasonTab \n expect SeasonLevel[2]/Reached \n tap ClaimAll");
    EXPECT_TRUE(pass()->isReceived(eSeasonPass::Free, 3));
}

// The premium pass is bought by request beforehand, so Unlock is missing at first. When the clock
// passes into another season with the window open, the level, the premium track and the purchase
// all begin anew.
TEST_F(MissionWindow, ANewSeasonRebuildsTheTrack) {
    start({.clearedStages = 9, .prepare = [] { ask(Req_BuyPremiumPass{}); }});
    play("tap BottomMenu/SeasonPass \n wait 3 \n expect !Unlock");
    const int oldSeason = pass()->id();
    const auto oldCell =
        GameUIHelper::getInstance()->getCurrentWindow()->object().getInChildren<UISeasonPassRewardScrollItem>();
    play(R"(advance-clock 90d
            wait 2
            expect-text Experience/Level "Lv. 1"
            expect Unlock
            expect SeasonLevel[0]/Premium/Lock
            expect !SeasonLevel[1]/Reached)");
    EXPECT_NE(pass()->id(), oldSeason);
    // The handle turns false once its cell is destroyed, so this proves that the old cells were
    // not kept for the new season.
    EXPECT_FALSE(oldCell);
}

} // namespace
} // namespace Game
