/*
 * Plays the lobby's world map and the windows reached from it: chapters, stages, account,
 * attendance, packages, the idle mode, unlocks and banners. A test writes any tables of its own
 * first, because start builds the session from the options, and then taps its way through with
 * scripts. Where the game itself would report a change, the test sends the message or loads the
 * lobby scene directly. Results are read on the screen and, where saving or payment matters, from
 * the server as well, often after a restart. The helpers in the middle turn map nodes and controls
 * into rectangles of one shared space, so that overlaps can be measured.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/server/packet/AFKPackets.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/server/packet/ShopPackets.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/widget/UIGameToastMsg.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/ui/lobby/unlock/UnlockWindows.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/scene/GameSceneHelper.h"
#include "playtest/Targets.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {
namespace {

class LobbyScreens : public LobbyTest {
protected:
    // Waits before it reads, since a counter runs up to its new amount over time. The amount is
    // grouped as on the screen, so 1000 is expected as 1,000.
    void expectCounter(std::string_view name, std::int64_t count) {
        play(fmt::format("wait 3 \n expect-text {}/Value {}", name, formatText("{0:N0}", count)));
    }
    static Vec2 cameraPosition() { return Camera::main()->object().position(); }
};

// The table has a row for chapter 1 only, while the map still has a node for chapter 2. Tapping
// that node or the two locked buttons must open nothing, and with a single chapter the drag must
// leave the camera at the origin.
TEST_F(LobbyScreens, MenusOpenWithTheirStageAndChaptersWithoutRowsDoNothing) {
    useTable("Chapter", "1 10501 3000 10501 6 0 1 30 60 60 120 100 240 0\n");
    start({.clearedStages = 2});
    play(R"(expect !BottomMenu/Mission/Lock
            expect-text BottomMenu/Hero/Condition "Stage 1-3"
            expect-text QuickBattle/Stage "Stage 1-3"
            expect Afk/Lock
            # The hero and the idle mode.
            tap 316,730
            tap 882,730
            tap Chapter2/UIWorldMapChapterLockStatus
            drag 400,250 -300 100
            wait 1
            expect !UIChapterPanel
            expect Chapter2/CloudA
            expect !Chapter1/CloudA)");
    EXPECT_EQ(GameUIHelper::getInstance()->windowCount(), 0);
    EXPECT_LT(glm::length(cameraPosition()), 0.01f);
}

TEST_F(LobbyScreens, FirstClearGemsArePaidOnce) {
    // The win on Hard comes on top of the three cleared stages and gives the first cell alone its
    // Clear mark. The fourth stage is next and the fifth is closed, so tapping the fifth opens no
    // window.
    start({.clearedStages = 3, .prepare = [] { win(1, eStageDifficulty::Hard); }});
    play(R"(expect Chapter1/Dot
            tap Chapter1/Marker
            wait 1
            expect-text SubTitle "Clover Meadows"
            expect StageCell[0]/Clear
            expect !StageCell[1]/Clear
            expect StageCell[3]/LastPoint
            tap StageCell[4]/Select
            expect !UIStageWindow
            tap StageCell[0]/Claim
            tap StageCell[0]/Claim
            wait 2
            tap StageCell[1]/Claim
            tap StageCell[2]/Claim
            expect !Chapter1/Dot)");
    // The first cell was tapped twice, so a claim paid twice would bring the sum above 60. The red
    // dot on the chapter goes once all three claims are taken.
    expectCounter("Gem", 60);
    restart();
    play("tap Chapter1/Marker \n wait 1 \n expect StageCell[1]/Received \n expect !StageCell[3]/Received");
    EXPECT_EQ(held(eCurrency::Gem), 60);
}

// The script ends on the tap on Close without a wait, so the message arrives while the panel is
// still moving. The panel must come back, and the second close must still bring the camera to its
// zoomed-out size of 8.4.
TEST_F(LobbyScreens, APanelThatIsSlidingOutComesBackForANewSelection) {
    start({});
    play("tap Chapter1/Marker \n wait 2 \n tap UIChapterPanel/Close");
    UIComponent::sendMessage(eUIMessage::SelectWorldMapChapter, 1);
    play("wait 1 \n tap UIChapterPanel/Close \n wait 3 \n expect !UIChapterPanel");
    EXPECT_NEAR(Camera::main()->orthographicSize, 8.4f, 0.01f);
}

// Quick battle opens the next stage, 1-4, and going back from it leaves the chapter panel with
// that stage highlighted. Tapping the lock on Hard only shows a notice: Normal, tapped just
// before, stays chosen and is what the battle is entered with.
TEST_F(LobbyScreens, TheStageWindowEntersTheChosenOpenDifficulty) {
    start({.clearedStages = 3});
    play(R"(tap QuickBattle
            wait 1
            expect-text UIStageWindow/Title "Stage 1-4"
            expect Rewards/=Unlock
            back
            wait 1
            expect StageCell[3]/Highlight
            drag Stages 0 400
            wait 1
            tap StageCell[1]/Select
            wait 1
            expect !Rewards/=Unlock
            expect !Difficulties/Normal/Lock
            tap Difficulties/Easy
            tap Difficulties/Normal
            tap Difficulties/Hard/Lock[0]
            wait 0.5
            expect-text UIStageWindow/Notice "Clear this stage on Normal to open Hard."
            wait 1
            expect MonsterCell[1]
            expect !MonsterCell[2]
            tap UIStageWindow/Battle)");
    // The restart leaves the battle and comes back to the lobby, while the server still knows
    // which stage was entered.
    restart();
    const auto status = ask(Req_GetStageStatus{}).stageStatus;
    EXPECT_EQ(status->playingStageId(), 2);
    EXPECT_EQ(status->playingDifficulty(), eStageDifficulty::Normal);
}

// The reward is already earned when the game starts, but its check mark appears only when the
// lobby scene is loaded again, as after a battle. The second load after the restart must not pay
// it again, so the gems stay at 60.
TEST_F(LobbyScreens, ChapterRewardsArePaidOnTheReturnFromABattleAndNotAtStartUp) {
    start({.clearedStages = 9});
    play("expect-text Chapter1/UIWorldMapChapterReward/Gauge 30% \n expect !First/Check");
    GameSceneHelper::getInstance()->loadLobbyScene();
    play("wait-for First/Check \n expect !Second/Check");
    expectCounter("Gem", 60);
    restart();
    GameSceneHelper::getInstance()->loadLobbyScene();
    play("wait 6");
    EXPECT_EQ(held(eCurrency::Gem), 60);
}

// Ten stages are spread over five chapters, two to each: stage 7 is the first of chapter 4 and
// stage 8 its second. The last cell is the id that follows, and 0 for stage 10. With all ten
// cleared, each chapter has a reward to bring, but the map has no node for chapter 5.
TEST_F(LobbyScreens, ARewardOfAChapterWithoutANodeIsLoggedAndTheOthersFly) {
    std::string stages;
    for (int id = 1; id <= 10; ++id)
        stages += fmt::format("{} {} {} 35001 1 2 1 1 1 20 59 {}\n", id, (id + 1) / 2, 2 - id % 2, (id + 1) % 11);
    useTable("Stage", stages);
    std::string chapters;
    for (int id = 1; id <= 5; ++id)
        chapters += fmt::format("{} 10501 3000 10501 6 0 1 30 60 60 120 100 240 {}\n", id, id - 1);
    useTable("Chapter", chapters);
    start({.clearedStages = 10});
    // Has to stand between start, which makes the session, and the load that logs the failure. The
    // check on chapter 4 then shows that the failure did not stop the rewards of the others.
    session->expectFailure("Chapter 5 has no node on the world map");
    GameSceneHelper::getInstance()->loadLobbyScene();
    play("wait-for Chapter4/First/Check");
}

// Both stages of chapter 1 are cleared, yet chapter 2 still asks for a clear on Normal. Quick
// battle therefore goes back to 1-2, and a tap on the locked chapter 3 leads to the same stage.
TEST_F(LobbyScreens, ALockedChapterLeadsOnlyToStagesThatMayBePlayed) {
    useThreeChapters();
    start({.clearedStages = 2});
    play(R"(expect-text QuickBattle/Stage "Stage 1-2"
            expect-text Chapter2/ToolTip/Difficulty "Clear on Normal"
            tap Chapter3/Locked
            wait 1
            expect-text UIStageWindow/Title "Stage 1-2")");
}

// Chapters have ten stages here, so 30 cleared stages end chapter 3 and the next one is 4-1.
TEST_F(LobbyScreens, TheLastStageOfEachChapterOpensTheNext) {
    start({.clearedStages = 30});
    play(R"(expect-text QuickBattle/Stage "Stage 4-1"
            expect !Chapter4/CloudA
            tap Chapter4/Marker
            wait 1
            expect-text SubTitle "Frostthorn Peaks"
            expect StageCell[0]/LastPoint)");
}

TEST_F(LobbyScreens, TheCameraTravelsAsFarAsTheLastOpenChapter) {
    useThreeChapters();
    // The Hard wins on both stages of chapter 1 give it its crown and open chapter 2, while
    // chapter 3 stays closed.
    start({.clearedStages = 2, .prepare = [] { win(1, eStageDifficulty::Hard), win(2, eStageDifficulty::Hard); }});
    // Zoomed in, the camera reaches the row of the open chapters, but not the row below it.
    const Vec2 chapterRow = Playtest::findTarget("Chapter2/Ribbon").parent()->position();
    // The drag is made twice so that the camera runs into its limit and does not stop short of it.
    // The limit lies 4.5 below the row, from the two half heights of 8.4 and 3.9.
    play("expect Chapter1/Crown \n wheel 640,400 40 \n wait 2 \n drag 1000,200 0 -500 0 \n drag 1000,200 0 -500 0 \n "
         "wait 2");
    // Half the view's height zoomed out, by which the boundary reaches past the row, less half of it zoomed in.
    EXPECT_NEAR(cameraPosition().y, chapterRow.y - 8.4f + 3.9f, 0.05f);
    play(R"(wheel 640,400 -40
            wait 2
            tap Chapter2/Marker
            wait 1
            expect-text SubTitle "Mirewood Fen"
            expect StageCell[1]
            expect !StageCell[2])");
}

// What a player reads of a chapter on the world map: its marker, name and progress, and the condition of a locked one.
std::vector<Ref<Object>> chapterParts(const Object& chapter) {
    // The first child under Status is the marker of the chapter's present state. Marker, ribbon
    // and reward are taken for every chapter, but the crown and the unlock bubble only if they
    // exist in that state and are active.
    Object& status = chapter.find("Status")->child(0);
    std::vector<Ref<Object>> parts{status, chapter.find("Ribbon"), &chapter.find("Reward")->child(0)};
    for (const char* extra : {"Crown", "Locked/ToolTip/UIChapterUnlockToolTip/Bubble"})
        if (const Ref<Object> part = status.find(extra); part && part->isActive())
            parts.push_back(part);
    return parts;
}

// The screen, the lobby's controls and the chapter panel, in the space of the lobby's fixed controls.
struct LobbyView {
    // Members are initialised in the order of their declaration, and screen is measured from
    // space, so space has to come first.
    const Object& space = Playtest::findTarget("UI/Bottom/SafeArea/Menus");
    Rect screen = space.rect().bounds();
    std::vector<Rect> controls;
    std::optional<Rect> panel;

    // Measures the layout once, at construction, so a new view is needed after the camera or the
    // panel has moved. The panel's controls count only if the panel is there, and panel stays
    // empty otherwise.
    LobbyView() {
        std::vector<Ref<Object>> roots{const_cast<Object&>(space)};
        if (const auto found = Playtest::findTargets("UIChapterPanel/Slide"); !found.empty()) {
            panel = boxOf(*found.front());
            roots.push_back(found.front());
        }
        controls = controlBoxes(roots, space, screen.size());
    }
    // The parts belong to the map and the controls to the interface, so both are compared through
    // pixels: from the object to the screen, then through the UI camera into the local space of
    // the menus. The corners are sorted because an axis may be turned round on the way, and the
    // rectangle needs its smaller corner first.
    Rect boxOf(const Object& object) const {
        const Rect pixels = Playtest::screenArea(object, object.rect().bounds());
        const Ref<Camera> ui = Camera::withTag("UICamera");
        const Vec2 a(space.toLocal(ui->screenToWorld({pixels.min, 0}))),
            b(space.toLocal(ui->screenToWorld({pixels.max, 0})));
        return {glm::min(a, b), glm::max(a, b)};
    }
    // Whole on the screen with no control over it.
    bool isClear(const Rect& part) const {
        // The intersection equals the part only if no edge of the part sticks out of the screen.
        return screen.intersection(part) == part &&
               std::ranges::none_of(controls, [&](const Rect& control) { return control.overlaps(part); });
    }
    // Or nothing of it on the screen but what the panel covers.
    bool isClearOrHidden(const Rect& part) const {
        // Only the piece on the screen has to lie under the panel. A ribbon that is half off the
        // screen passes if its other half is covered, and fails if any of that half shows beside
        // the panel and the ribbon is not clear.
        const Rect seen = screen.intersection(part);
        return isClear(part) || !screen.overlaps(part) || (panel && panel->intersection(seen) == seen);
    }
};

// Runs twelve games, three sizes by four numbers of open chapters, since both change how far the
// map is zoomed and moved. Ten cleared stages open one more chapter, so 30 of them open chapter 4.
TEST_F(LobbyScreens, EveryChapterIsClearOfTheControlsZoomedOutAndZoomedInOnAnyOpenChapterAtEverySize) {
    for (const IVec2 size : {IVec2(1280, 800), {1920, 1080}, {2400, 1080}})
        for (int lastOpen = 1; lastOpen <= 4; ++lastOpen) {
            const std::string where = fmt::format("at {}x{} with chapter {} open", size.x, size.y, lastOpen);
            // TearDown finishes only the last session, so each earlier one is finished here before
            // start replaces it.
            if (session)
                session->finish();
            // The size is an option of the session and has to be set before start.
            options.screenSize = size;
            start({.clearedStages = (lastOpen - 1) * 10});
            std::vector<Ref<Object>> chapters;
            for (int id = 1; id <= 4; ++id)
                chapters.push_back(Playtest::findTarget(fmt::format("WorldMap/Chapters/Chapter{}", id)));
            // The view is made once in the head of the loop, after start has waited for the lobby,
            // and serves all four chapters.
            for (const LobbyView view; const Ref<Object>& chapter : chapters)
                for (const Ref<Object>& part : chapterParts(*chapter))
                    EXPECT_TRUE(view.isClear(view.boxOf(*part))) << part->path() << " when the map shows " << where;
            // Only open chapters are zoomed in on. The message selects one without a tap, which
            // the layout under test could otherwise get in the way of.
            for (int zoomed = 1; zoomed <= lastOpen; ++zoomed) {
                UIComponent::sendMessage(eUIMessage::SelectWorldMapChapter, zoomed);
                play("wait 2");
                for (const LobbyView view; const Ref<Object>& chapter : chapters)
                    for (const Ref<Object>& part : chapterParts(*chapter)) {
                        const Rect box = view.boxOf(*part);
                        // The selected chapter has to be wholly visible and free. Its neighbours
                        // may also leave the screen or lie under the panel, but no control may cut
                        // into a part that still shows.
                        EXPECT_TRUE(chapter == chapters[zoomed - 1] ? view.isClear(box) : view.isClearOrHidden(box))
                            << part->path() << " zoomed in on chapter " << zoomed << " " << where;
                    }
                // Closing the panel zooms out again, so each round starts from the same view.
                play("tap UIChapterPanel/Close \n wait 2");
            }
        }
}

// Two upgrades cost 190 and 270, which leaves 40 of the 500 gold. The third row is the last, so at
// level 3 the button has to disappear.
TEST_F(LobbyScreens, TheAccountLevelsUpForGoldUpToItsTop) {
    useTable("AccountUpgrade", "1 1 1 1 190 15\n2 2 1.1 1.08 270 16\n3 3 1.2 1.16 0 17\n");
    start({.gold = 500});
    play(R"(tap Account
            wait 1
            tap Upgrade
            wait 0.5
            wait 1
            expect-text Stats "X 1.08"
            expect-text Upgrade/Price 270
            tap Upgrade
            wait 2
            expect !Upgrade
            expect-text Stats 17
            back
            expect-text Account/Level "Lv. 3")");
    expectCounter("Gold", 40);
    restart();
    play(R"(expect-text Account/Level "Lv. 3")");
}

// The first day pays 200 gold and a bonus of 5 gems. Claiming must also clear the marks for today
// and the dot on the lobby's button, so that nothing invites a second claim.
TEST_F(LobbyScreens, AttendancePaysOnceADayAndStartsAnewWithTheMonth) {
    start({});
    play(R"(expect UIAttendance/Dot
            tap UIAttendance
            wait 1
            expect UIAttendanceDay[0]/Today
            expect-text Claim/Count "X 200"
            expect-text Claim/BonusCount "X 5"
            tap Claim
            expect UIAttendanceDay[0]/Received
            expect !Today
            expect !Claim/Gifts
            expect !UIAttendance/Dot)");
    expectCounter("Gold", 200);
    EXPECT_EQ(held(eCurrency::Gem), 5);
    expectCounter("Gem", 5);

    // The clock moves on before the restart, so the game starts on the second day. The 25 days
    // then pass with the window open, which must turn to the new month by itself: no day is
    // received and the first cell is today's again.
    play("advance-clock 1d");
    restart();
    play(R"(tap UIAttendance
            wait 1
            expect UIAttendanceDay[0]/Received
            expect UIAttendanceDay[1]/Today
            expect-text Claim/Count "X 3"
            advance-clock 25d
            wait 2
            expect !Received
            expect UIAttendanceDay[0]/Today)");
}

// A claim lights only while there is something to claim: a stage's first-clear gems from its win until they are taken,
// and the day's attendance until it is taken, then again the next day. A stage is chosen from when it opens.
TEST_F(LobbyScreens, ClaimsAreEnabledOnlyWhileThereIsSomethingToClaim) {
    // Three wins give three kinds of cell: the third stage is won and has gems to claim, the
    // fourth is open but not won, and the fifth is still closed. The attendance window is closed
    // and opened again after the claim, to show that its button does not light up anew.
    start({.clearedStages = 3});
    play(R"(tap Chapter1/Marker
            wait 1
            expect-enabled StageCell[3]/Select
            expect-disabled StageCell[4]/Select
            expect-enabled StageCell[2]/Claim
            expect-disabled StageCell[3]/Claim
            tap StageCell[2]/Claim
            wait 2
            expect-disabled StageCell[2]/Claim
            back
            wait 1
            tap UIAttendance
            wait 1
            expect-enabled UIAttendanceWindow/Claim
            tap UIAttendanceWindow/Claim
            expect-disabled UIAttendanceWindow/Claim
            back
            wait 1
            tap UIAttendance
            wait 1
            expect-disabled UIAttendanceWindow/Claim
            advance-clock 1d)");
    restart();
    play("tap UIAttendance \n wait 1 \n expect-enabled UIAttendanceWindow/Claim");
}

// Ids 1 to 6 get the hours in this order. At first packages 4, 3, 1 and 5 stand, with 1, 3, 30 and
// 100 hours: 59m, 2h+, a day and 4d+. Package 2 has no hours and does not appear, not even when it
// is announced.
TEST_F(LobbyScreens, TimedPackagesStandInTheOrderOfTheirExpiryAndLeaveWithIt) {
    std::string packages;
    int id = 0;
    for (const int hours : {30, 0, 3, 1, 100, 2})
        packages += fmt::format("{} 17001 34011 34012 1 10 1 0 0 {} 3 300 0 0 0 0 0 0 0 0 0\n", ++id, hours);
    useTable("PackageShop", packages);
    start({});
    play(R"(expect-text UIPackage[0] 59m
            expect-text UIPackage[1] 2h+
            expect-text UIPackage[3] 4d+
            expect !UIPackage[4])");
    // Package 6 joins with its 2 hours and package 3 goes. After 61 minutes package 4 has run out,
    // so 6 leads with 58m, followed by 1 and 5, and a fourth place stays empty.
    UIComponent::sendMessage(eUIMessage::NewPackageShopItem, OrderedSet<int>{2, 6});
    UIComponent::sendMessage(eUIMessage::RemovePackageShopItem, 3);
    play(R"(advance-clock 61m
            wait 2
            expect-text UIPackage[0] 58m
            expect-text UIPackage[1] 1d+
            expect !UIPackage[3])");
    // The expired package must be gone from the server's shop too, not only from the row of
    // buttons.
    EXPECT_FALSE(ask(Req_GetShop{}).packageShop->findItem(4));
}

// The idle mode is entered once during the preparation, so its rest is running when the lobby
// opens. Until it ends, a tap opens the offer to start now. A day later the same tap leaves the
// lobby for the idle mode.
TEST_F(LobbyScreens, TheIdleButtonOffersToSkipTheRestWhileItLasts) {
    start({.clearedStages = 5, .prepare = [] { ask(Req_EnterAFK{}); }});
    play(R"(expect Afk/Rest
            tap Afk
            wait 1
            expect UIStartAFKNowWindow/Start
            back
            advance-clock 1d
            wait 2
            expect !Afk/Rest
            tap Afk
            wait-for !BottomMenu 5)");
}

// The scene is loaded twice with the same data of a lost battle. The second time nothing may open,
// even after a wait of 6 seconds.
TEST_F(LobbyScreens, TheFirstDefeatBringsATip) {
    start({.clearedStages = 1});
    LobbySceneLoadData data;
    data.isFail = true;
    GameSceneHelper::getInstance()->loadLobbyScene(data);
    play("wait-for UIUpgradeTipWindow \n wait 3 \n tap Ok \n wait-for "
         "!UIUpgradeTipWindow 1");
    GameSceneHelper::getInstance()->loadLobbyScene(data);
    play("wait 6 \n expect !UIUpgradeTipWindow");
}

// A single window presents both units in turn. Back on the first one leads to the second instead
// of closing the window, and the callback may run only after the second is dismissed.
TEST_F(LobbyScreens, UnlockedUnitsArePresentedOneAfterAnother) {
    start({});
    bool isClosed = false;
    const auto units =
        GameUIHelper::makeWindowData<UIEntityUnlockWindowData>(eResource::UIEntityUnlockWindow, eUILayer::Top);
    units->stageUnlockDatas = {{eEntity::Tower, 0, 2}, {eEntity::Soldier, 0, 3}};
    // Writes to a local variable of the test, so the window has to be gone before the test body
    // ends.
    units->destroyCallback = [&] { isClosed = true; };
    GameUIHelper::getInstance()->openGameWindow(units);
    play(R"(wait 1
            expect-text Title "Pumpkin Mortar unlocked!"
            back
            wait 1
            expect-text Title "Archer unlocked!")");
    EXPECT_FALSE(isClosed);
    play("tap Ok \n wait 1");
    EXPECT_TRUE(isClosed);

    const auto chapter = GameUIHelper::makeWindowData<UIChapterUnlockWindowData>(eResource::UIChapterUnlockWindow);
    chapter->unlockChapterId = 2;
    GameUIHelper::getInstance()->openGameWindow(chapter);
    play("wait 1 \n expect-text Title \"Chapter 2 unlocked!\" \n tap Ok");
}

// The expected text is looked up by its id and not written out, so a new wording does not break
// the test.
TEST_F(LobbyScreens, AnItemIsDescribed) {
    start({});
    const auto data = GameUIHelper::makeWindowData<UIItemDescWindowData>(eResource::UIItemDescWindow, eUILayer::Top);
    data->itemId = 401;
    GameUIHelper::getInstance()->openGameWindow(data);
    play(fmt::format("wait 1 \n expect-text Desc \"{}\"", StringHelper::get(16401)));
}

// What the window says it is and what it does shows through any banner: its title plate and every button that shows.
void expectBannerClearOfTheWindow(std::string_view place) {
    // An empty area overlaps nothing and would pass every check below, so the banner has to be
    // seen first.
    const Rect banner = Playtest::visibleArea(Playtest::findTarget("UIGameToastMsg/Toast"));
    ASSERT_FALSE(banner.isEmpty()) << place;
    Object& window = UIHelper::instance()->getCurrentWindow()->object();
    const Rect title = Playtest::visibleArea(window.resolveBelow("TitlePlate"));
    EXPECT_FALSE(banner.overlaps(title)) << place << ": the banner covers the title plate";
    // Buttons that are not live or have no visible area are skipped, since a banner cannot hide
    // them from the player.
    for (const Ref<Button>& button : window.getAllInChildren<Button>())
        if (const Rect area = Playtest::visibleArea(button->object()); button->isLive() && !area.isEmpty()) {
            EXPECT_FALSE(banner.overlaps(area)) << place << ": the banner covers " << button->object().path();
        }
}

// Each lobby window that raises a banner: a ranking that fails, a locked difficulty and the tutorials that end in one.
TEST_F(LobbyScreens, ABannerOverAWindowCoversNeitherItsTitleNorItsButtons) {
    // Both helpers return an action to be run later, so they capture the text id or the script by
    // value. The second has the same name as the fixture's play, which is why the test calls that
    // one through this.
    const auto tutorialEnd = [](int textId) { return [=] { UIGameToastMsg::create(StringHelper::get(textId)); }; };
    const auto play = [this](std::string script) { return [this, script] { this->play(script); }; };
    const struct {
        std::string_view window;
        std::string open;
        std::function<void()> raise;
    } cases[] = {
        {"ranking", "tap BottomMenu/Ranking \n wait-for !Waiting",
         [] { GameUIHelper::getInstance()->createToastMsg("ranking_claim_failed"); }},
        {"stage", "tap Chapter1/Marker \n wait 1 \n tap StageCell[1]/Select", play("tap Difficulties/Hard/Lock[0]")},
        {"account", "tap Menus/Account", tutorialEnd(6500)},
        {"hero", "tap BottomMenu/Hero", tutorialEnd(7200)},
        {"missions", "tap BottomMenu/Mission", tutorialEnd(6700)},
        {"season", "tap BottomMenu/Mission \n wait 1 \n tap SeasonTab", tutorialEnd(6800)},
        {"soldiers", "tap BottomMenu/Organize \n wait 1 \n tap Soldiers/Edit", tutorialEnd(6900)},
    };
    start({.clearedStages = 12});
    // Makes 14 rounds, seven windows at two sizes. The resize comes before the window is opened,
    // so the window is laid out for the size that is checked.
    for (const auto& [window, open, raise] : cases)
        for (const auto& [width, height] : {std::pair{1280, 800}, {2400, 1080}}) {
            this->play(fmt::format("resize {} {} \n {} \n wait 1", width, height, open));
            raise();
            this->play("wait 0.5");
            expectBannerClearOfTheWindow(fmt::format("{} at {}x{}", window, width, height));
            GameUIHelper::getInstance()->closeAllWindow();
            // Gives the banner time to go, so that the next round finds its own and not this one.
            this->play("wait 3.5");
        }
}

} // namespace
} // namespace Game
