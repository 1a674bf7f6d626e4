/*
 * Plays the tutorials in a running game through taps and checks that each step is readable, points
 * at the right place and leaves the game usable afterwards. TutorialTest supplies the parts:
 * seek() goes to where a tutorial begins, awaitStep() waits for a step, the expect functions
 * examine the screen, and obey() taps until the step ends. follow() joins these for a whole
 * tutorial and finishes with expectFree(). The suites then vary screen size, layout, language and
 * what the player does instead of obeying. Screen size has to be set before a session starts.
 */
#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/helper/GameMsgHelper.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/settings/GameOptionHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyTest.h"
#include "playtest/BattleBot.h"
#include "playtest/HintCover.h"
#include "playtest/Targets.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/system/LanguageHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

namespace {

using enum eTutorialId;

class TutorialTest : public LobbyTest {
protected:
    static bool isShown(std::string_view target) { return !Playtest::findTargets(target).empty(); }
    static int activeStep() { return UITutorialHelper::instance()->activeStepId(); }
    static Vec2 onScreen(Vec3 position) { return UIHelper::instance()->uiCamera()->worldToScreen(position); }
    // Follows the nextId links from the first step until an id of 0, so the order is that of the
    // links and not of the ids. A chain that led back to itself would not end.
    static std::vector<int> stepsOf(eTutorialId tutorial) {
        std::vector<int> steps;
        for (int id = tableOf<TutorialStepTable>().getFirstStepId(tutorial); id;
             id = rowOf<TutorialStepRow>(id)->nextId())
            steps.push_back(id);
        return steps;
    }

    void startNew() {
        startAsANewPlayer();
        play("wait-for UIStageSceneLoader");
    }

    // One who has chosen these before the first battle.
    void startNew(eStageLayout layout, eLanguage language = eLanguage::En) {
        // The choices are stored from within a running game, and the restart makes the new session
        // begin with them.
        startNew();
        GameOptionHelper::instance().setStageLayout(layout);
        GameOptionHelper::instance().save();
        PrefsHelper::setInt(PrefsKey::Language, toInt(language));
        session->restart();
        play("wait-for UIStageSceneLoader");
    }

    void awaitStep(int stepId) {
        // The id alone is not enough, because a step may be due while it still waits for something
        // in the battle and shows no guide.
        if (!session->waitUntil([&] { return activeStep() == stepId && isShown("Guide"); }, 120))
            fail("step {} is not shown; at {}\n{}", stepId, activeStep(), Playtest::describeScreen());
        // Leaves the guide and bubble a moment to settle before anything is measured or tapped.
        session->wait(0.3f);
    }

    // Taps where the hand points, or anywhere when there is none, until the step is over.
    void obey(int stepId) {
        const Vec2 size = UIHelper::instance()->uiCamera()->pixelSize();
        // The hand is looked up anew for every tap, as it may have moved or gone. The next tap
        // comes as soon as half a second passes without the step ending, so twenty tries take
        // about 11 seconds before the failure. A step that is already over gets no tap.
        for (int tries = 0; activeStep() == stepId; ++tries) {
            if (tries == 20)
                fail("step {} does not end\n{}", stepId, Playtest::describeScreen());
            const auto hands = Playtest::findTargets("UITutorialHand");
            const Vec2 point = hands.empty() ? size / 2.f : onScreen(hands.front()->position());
            session->hold(point, 0.05f);
            session->waitUntil([&] { return activeStep() != stepId; }, 0.5f);
        }
    }

    static void expectOnScreen(std::string_view target, int stepId) {
        const Vec2 size = UIHelper::instance()->uiCamera()->pixelSize();
        const Rect bounds = Playtest::findTarget(target).rect().worldBounds();
        // Two opposite corners are enough for an upright rectangle. Clamping leaves a point inside
        // the screen unchanged, so any difference means the corner lies outside, and the failure
        // prints both positions.
        for (const Vec2& corner : {bounds.min, bounds.max}) {
            const Vec2 point = onScreen(Vec3(corner, 0));
            EXPECT_EQ(point, glm::clamp(point, Vec2(0), size)) << target << " of step " << stepId;
        }
    }

    // The texts of the screen below, the world map's among them, that `area` hides.
    static std::vector<std::string> textsUnder(const Rect& area) {
        std::vector<std::string> hidden;
        const Object& tutorial = Playtest::findTarget("Tutorial");
        for (const Ref<Label>& label : service<World>().root().getAllInChildren<Label>()) {
            // Labels outside a canvas and those of the tutorial itself do not count, nor do empty
            // or inactive ones.
            const Object& object = label->object();
            if (!label->isLive() || label->text.empty() || !object.isActive() || !object.getInParents<Canvas>() ||
                object.isWithin(tutorial))
                continue;
            if (!area.intersection(Playtest::visibleArea(object)).isEmpty())
                hidden.push_back(object.path());
        }
        return hidden;
    }

    // The texts of the screen below stay readable around it, the counters above all.
    static void expectSkipClear(int stepId) {
        // Some steps cannot be skipped and show no button, which leaves nothing to check.
        if (!isShown("Tutorial/Skip"))
            return;
        const Rect skip = Playtest::visibleArea(Playtest::findTarget("Tutorial/Skip"));
        for (const char* guide : {"Tutorial/Bubble", "Guide"})
            EXPECT_TRUE(skip.intersection(Playtest::visibleArea(Playtest::findTarget(guide))).isEmpty())
                << guide << " meets the skip button at step " << stepId;
        for (const std::string& text : textsUnder(skip))
            ADD_FAILURE() << text << " lies under the skip button at step " << stepId;
    }

    // What the step is about: what is lifted above the dimmed screen, or the hole in the mask.
    static std::vector<Rect> pointedAt() {
        // Both sources are collected, since a step may use either. With neither on screen the list
        // is empty, and the checks that loop over it pass.
        std::vector<Rect> areas;
        for (const Ref<Object>& hole : Playtest::findTargets("UITutorialStepWindow/Hole"))
            areas.push_back(Playtest::visibleArea(*hole));
        for (const Ref<Object>& steps : Playtest::findTargets("Tutorial/Steps"))
            for (const Ref<Object>& lifted : steps->children())
                if (lifted->isActive())
                    areas.push_back(Playtest::visibleArea(*lifted));
        return areas;
    }

    // The bubble leaves free what the hand points at, and with the guide what the step is about, and its text fits.
    static void expectReadable(int stepId) {
        const Rect bubble = Playtest::findTarget("Tutorial/Bubble").rect().worldBounds();
        // Only the hand's position, where a tap would land, has to be free of the bubble. The
        // hand's picture may overlap it.
        for (const Ref<Object>& hand : Playtest::findTargets("UITutorialHand"))
            EXPECT_FALSE(bubble.contains(Vec2(hand->position())))
                << "the bubble of step " << stepId << " covers the hand";
        for (const char* guide : {"Tutorial/Bubble", "Guide"}) {
            const Rect area = Playtest::visibleArea(Playtest::findTarget(guide));
            for (const Rect& pointed : pointedAt())
                EXPECT_TRUE(area.intersection(pointed).isEmpty())
                    << guide << " covers what step " << stepId << " is about";
        }
        // Overflowing texts elsewhere on the screen are ignored here.
        for (const std::string& overflow : Playtest::findOverflows())
            EXPECT_EQ(overflow.find("Tutorial"), std::string::npos) << overflow << " of step " << stepId;
    }

    // Where the bubble, the guide and the hand hide nothing that is to be read.
    static void expectHintsClear(int stepId) {
        for (const std::string& fault : Playtest::findCoveringHints())
            ADD_FAILURE() << "step " << stepId << ": " << fault;
    }

    void follow(eTutorialId tutorial) {
        for (const int stepId : stepsOf(tutorial)) {
            // The checks must run between awaiting and obeying, because obeying takes the step off
            // the screen.
            awaitStep(stepId);
            expectOnScreen("Tutorial/Bubble", stepId);
            expectOnScreen("Guide", stepId);
            expectSkipClear(stepId);
            expectReadable(stepId);
            expectHintsClear(stepId);
            obey(stepId);
        }
        expectFree();
    }

    void expectFree() {
        // Gives the closing parts time to disappear, so that what is found next is a real
        // leftover.
        session->wait(2);
        for (const char* leftover : {"TutorialBlock", "Tutorial/Steps", "Tutorial/Skip", "UITutorialHand", "Guide",
                                     "UITutorialStepWindow", "TutorialStandIn"})
            EXPECT_FALSE(isShown(leftover)) << leftover;
        // A window or a panel may hold the battle still until it is closed.
        if (TimeHelper::isPause())
            play("back \n tap 640,790 \n wait 1");
        // A game can be stuck without any leftover in sight, either because time stands still or
        // because nothing accepts a touch.
        EXPECT_GT(TimeHelper::timeScale(), 0);
        EXPECT_FALSE(Playtest::findTouchables().empty());
    }

    void closeWindows() {
        // Stops after five presses even if a window is still open, so a window that refuses to
        // close cannot hang the test.
        for (int presses = 0; presses < 5 && UIHelper::instance()->getCurrentWindow(); ++presses)
            play("back \n wait 1");
    }

    // The rest of the battle, as a player without tactics plays it, and back to the lobby.
    void playOut() {
        closeWindows();
        Playtest::Hands hands(*session);
        const Playtest::BattleResult result = Playtest::BattleBot(hands, false).play();
        // A lost battle ends only this method, and the caller goes on with its next line.
        ASSERT_TRUE(result.isWon) << "lost after " << result.seconds << " s\n" << Playtest::describeScreen();
        // Another window may have opened over the result, and its lobby button can be tapped only
        // when the success window is the current one.
        for (int presses = 0; presses < 5 && !UIHelper::instance()->isCurrentWindow("UIBattleSuccessWindow"); ++presses)
            play("back \n wait 1");
        play("tap UIBattleSuccessWindow/Lobby");
        waitForLobby();
    }

    // From the lobby to where the tutorial begins.
    void seek(eTutorialId tutorial) {
        // Tutorials not listed begin by themselves, in the lobby or in the first battle, and need
        // no taps.
        switch (tutorial) {
        case Building:
        // The value of these two is also the number of their stage: Building enters stage 2 and
        // Hero stage 3.
        case Hero: return GameLocalDataHelper::getInstance()->enterStage(toInt(tutorial), eStageDifficulty::Easy);
        case HeroMenu:
        case Equipment: return play("tap BottomMenu/Hero");
        case Mission: return play("tap BottomMenu/Mission");
        case SeasonPass: return play("tap BottomMenu/SeasonPass");
        case Organize: return play("tap BottomMenu/Organize");
        case AFKStart: return play("tap Afk");
        // This one begins inside a running round, so the round has to be started first.
        case AFKTreasureBag: return play("tap Afk \n wait-for Round/Start \n wait 2 \n tap Round/Start");
        default: return;
        }
    }
};

struct Journey {
    eStageLayout layout;
    Vec2 screenSize;
};

// The result also serves as the test's name, such as A_1280x800. GoogleTest accepts only letters,
// digits and underscores there and wants each name once, so two equal journeys in one list would
// clash.
std::string nameOf(const Journey& journey) {
    return fmt::format("{}_{}x{}", enumName(journey.layout), journey.screenSize.x, journey.screenSize.y);
}

// GoogleTest finds this by its name and uses it to print the parameter in failures instead of raw
// bytes.
void PrintTo(const Journey& journey, std::ostream* out) {
    *out << nameOf(journey);
}

class TutorialJourneyTest : public TutorialTest, public testing::WithParamInterface<Journey> {};

// All is done by taps, and every battle is fought to its end.
TEST_P(TutorialJourneyTest, ANewPlayerIsLedThroughAllTwelve) {
    options.screenSize = GetParam().screenSize;
    // None plays a plain battle, for stages that bring no tutorial.
    const auto playNextStage = [&](eTutorialId tutorial) {
        play("tap QuickBattle \n tap UIStageWindow/Battle");
        if (tutorial != None)
            follow(tutorial);
        playOut();
    };
    const auto visit = [&](eTutorialId tutorial) {
        seek(tutorial);
        follow(tutorial);
        closeWindows();
    };

    // The order matters, since each tutorial becomes due through progress made before it. Five
    // battles are won on the way, with Soldier, Building, Hero and twice None, before the AFK
    // tutorials come up.
    startNew(GetParam().layout);
    follow(Soldier);
    playOut();
    visit(WorldMap);
    play("tap UIChapterPanel/Close \n wait 1");
    visit(Organize);
    playNextStage(Building);
    visit(Account);
    visit(Mission);
    visit(SeasonPass);
    playNextStage(Hero);
    visit(HeroMenu);
    // The account tutorial has raised the level to 2, and this upgrade takes it to 3, the level
    // that begin() below also prepares for Equipment.
    play("tap Account \n tap UIAccountWindow/Upgrade");
    closeWindows();
    visit(Equipment);
    playNextStage(None);
    playNextStage(None);
    visit(AFKStart);
    // The game already stands where this tutorial starts, so it is followed without seek().
    follow(AFKTreasureBag);

    restart();
    // With all twelve done, a restarted game does not even create the helper.
    EXPECT_TRUE(UITutorialHelper::isNullInstance());
}

// The sizes range in shape from 4:3, at 1024x768, to 21:9, at 2100x900.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialJourneyTest,
                         testing::Values(Journey{eStageLayout::A, {1280, 800}}, Journey{eStageLayout::B, {1280, 800}},
                                         Journey{eStageLayout::A, {1920, 1080}}, Journey{eStageLayout::B, {1920, 1080}},
                                         Journey{eStageLayout::A, {2400, 1080}}, Journey{eStageLayout::B, {2400, 1080}},
                                         Journey{eStageLayout::A, {2100, 900}}, Journey{eStageLayout::B, {2100, 900}},
                                         Journey{eStageLayout::B, {1024, 768}}),
                         [](const auto& info) { return nameOf(info.param); });

class TutorialHintsTest : public TutorialTest, public testing::WithParamInterface<Journey> {};

// It comes as the wave that its last step calls early is announced.
TEST_P(TutorialHintsTest, TheFirstBattlesLastToastLeavesTheWaveBannerInSight) {
    options.screenSize = GetParam().screenSize;
    startNew(GetParam().layout);
    for (const int stepId : stepsOf(Soldier)) {
        awaitStep(stepId);
        // Step 108 is awaited but left standing, because obeying it would run past the moment this
        // test wants to look at.
        if (stepId != 108)
            obey(stepId);
    }
    // Calls the next wave early.
    play("tap UIScreenMonsterSign \n wait 0.3 \n tap UIScreenMonsterSign");
    // Both must be visible at the same instant. Seeing one after the other would not show whether
    // the toast covers the banner.
    ASSERT_TRUE(
        session->waitUntil([] { return isShown("UIGameToastMsg/Toast") && isShown("WaveBanner/Drop/Ribbon"); }, 5));
    // Both have opened.
    session->wait(0.4f);
    for (const std::string& fault : Playtest::findCoveringHints())
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialHintsTest,
                         testing::Values(Journey{eStageLayout::A, {1280, 800}}, Journey{eStageLayout::A, {1920, 1080}},
                                         Journey{eStageLayout::A, {2400, 1080}}),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(TutorialTest, TheFirstBattleCanOnlyBeRetriedWhenLost) {
    startNew();
    follow(Soldier);
    // Sending no one out, the keep falls.
    ASSERT_TRUE(session->waitUntil([] { return isShown("UIBattleFailWindow/Retry"); }, 600));
    // The lost first battle offers no way to the lobby, and pressing back must not open one. The
    // battle then begins again with the choice of a card.
    play(R"(wait-for UIBattleFailWindow/Retry
            expect !UIBattleFailWindow/Lobby
            wait 2
            back
            wait 12
            tap UISelectCard[0]/Take
            wait 3
            tap Fight
            wait 1)");
    playOut();
    // The victory on the second attempt has to count like one on the first, so the next tutorial
    // follows as usual.
    follow(WorldMap);
}

TEST_F(TutorialTest, TheGuideAndTheSkipButtonFitTheirWordsInEveryLanguage) {
    for (const eLanguage language : enumValues<eLanguage>()) {
        if (language == eLanguage::None)
            continue;
        SCOPED_TRACE(enumName(language));
        // Ends the session of the previous language before the next one begins. It also runs
        // before the first session, and the fixture calls it again at the end, so TearDown() has
        // to bear both.
        TearDown();
        startNew(eStageLayout::B, language);
        awaitStep(101);
        expectReadable(101);
        obey(101);
        awaitStep(102);
        expectReadable(102);
        // A word too long for the button would wrap, which the overflow check need not notice.
        EXPECT_EQ(Playtest::findTarget("Tutorial/Skip/Text").get<Label>()->metrics().lineCount, 1);
    }
}

// Beside the bubble, away from its tip, rather than over the next cell's caption or the tower being upgraded.
TEST_F(TutorialTest, TheGuideStandsClearOfWhatItSpeaksAbout) {
    // Measured at each call, because the guide moves from step to step.
    const auto guide = [] { return Playtest::visibleArea(Playtest::findTarget("Guide")); };
    start({.clearedStages = 1, .dueTutorial = Building});
    seek(Building);
    awaitStep(201);
    obey(201);
    awaitStep(202);
    // Taken while step 202 is on screen, together with the guide it is compared to.
    const Rect caption = Playtest::visibleArea(Playtest::findTarget("TowerCell[1]/Empty/Caption"));
    EXPECT_TRUE(guide().intersection(caption).isEmpty());
    obey(202);
    awaitStep(203);
    // The hole belongs to step 203 and may be gone at step 204, so the tower's place is noted now,
    // as a square of 110 around the centre of the hole.
    const Rect tower =
        Rect::around(Playtest::visibleArea(Playtest::findTarget("UITutorialStepWindow/Hole")).centre(), Vec2(110));
    obey(203);
    awaitStep(204);
    EXPECT_TRUE(guide().intersection(tower).isEmpty());
}

TEST_F(TutorialTest, AStepThatIsSkippedWhileItWaitsNeverShows) {
    // These two steps do not show as soon as the step before them ends, which gives the test a
    // moment in which to skip.
    for (const int waiting : {302, 304}) {
        TearDown();
        start({.clearedStages = 2, .dueTutorial = Hero});
        seek(Hero);
        for (int stepId = 301; stepId < waiting; ++stepId) {
            awaitStep(stepId);
            obey(stepId);
        }
        // If the step were already visible, the test would cover an ordinary skip and not the
        // waiting one.
        ASSERT_FALSE(isShown("Guide"));
        // Searched again at each use, since a step may lift the button out of its menu.
        const auto skill = [] { return Playtest::findTarget("UIStageHeroMenu").resolveBelow("Skill").get<Button>(); };
        // The skill's own step holds it back until the hero fights.
        if (waiting == 304) {
            EXPECT_FALSE(skill()->isInteractable);
        }
        // The long wait gives the awaited event time to happen. A step that was only hidden and
        // not cancelled would show up by then.
        play("tap Tutorial/Skip \n wait 30");
        closeWindows();
        expectFree();
        EXPECT_TRUE(skill()->isInteractable);
    }
}

// Once the hero fights, the skill's step shows and lets the skill be used.
TEST_F(TutorialTest, TheSkillIsReleasedWhenItsStepShows) {
    start({.clearedStages = 2, .dueTutorial = Hero});
    seek(Hero);
    for (int stepId = 301; stepId < 304; ++stepId) {
        awaitStep(stepId);
        obey(stepId);
    }
    awaitStep(304);
    // The step lifts the button above its shade.
    play("expect-enabled Steps/Skill");
}

TEST_F(TutorialTest, AStepWhoseWindowWasClosedReturnsWithIt) {
    start({.clearedStages = 2, .dueTutorial = Account});
    awaitStep(501);
    // Step 501 leads into the account window, and step 502 takes place inside it.
    obey(501);
    awaitStep(502);
    closeWindows();
    // While the window is closed the tutorial must not block the lobby, even though it is not
    // finished.
    expectFree();
    play("tap Account");
    awaitStep(502);
    obey(502);
    // Level 2 proves that obeying the step carried out the upgrade and did not merely dismiss the
    // hint.
    EXPECT_EQ(ask(Req_GetAccountLevel{}).accountLevel, 2);
}

// Begun again, it would lead the player once more through what he has just done.
TEST_F(TutorialTest, OneThatIsDoneIsNotOfferedAgainBeforeARestart) {
    // The numbers are the cleared stages at which each of these tutorials is due.
    for (const auto& [tutorial, cleared] : {std::pair{Organize, 1}, {Mission, 5}, {HeroMenu, 5}}) {
        SCOPED_TRACE(enumName(tutorial));
        TearDown();
        start({.clearedStages = cleared, .dueTutorial = tutorial});
        seek(tutorial);
        follow(tutorial);
        closeWindows();
        // Takes the same route that offered the tutorial the first time, within the same session.
        seek(tutorial);
        session->wait(2);
        EXPECT_FALSE(UITutorialHelper::isActiveTutorial(tutorial));
        EXPECT_FALSE(isShown("Guide"));
        // The server has to agree with the client, or the tutorial could be offered again later.
        EXPECT_FALSE(ask(Req_IsActiveTutorial{.tutorialIds = {tutorial}}).isActive);
    }
}

// What a player may do at a step instead of what it asks.
enum class Mischief { Skip, Back, Restart };

// Runs one tutorial, given as the parameter, against every kind of mischief. begin() prepares the
// save and makeMischief() acts at a step and judges the outcome.
class TutorialMischiefTest : public TutorialTest, public testing::WithParamInterface<eTutorialId> {
protected:
    // On a save of its own, on which only this tutorial is left.
    void begin() {
        TearDown();
        const eTutorialId tutorial = GetParam();
        if (tutorial == Soldier)
            return startNew();
        // Tutorials up to Hero belong to the stage of their own number, so the ones before it are
        // cleared: 1 for Building and 2 for Hero. WorldMap and Organize follow the first victory,
        // and the rest are reached with 5.
        const int cleared = tutorial <= Hero                               ? toInt(tutorial) - 1
                            : tutorial == WorldMap || tutorial == Organize ? 1
                                                                           : 5;
        const auto reachAccountLevel = [&] {
            // The loop does nothing except for Equipment, where two upgrades raise the account
            // from level 1 to 3.
            for (int level = 1; level < 3 && tutorial == Equipment; ++level)
                ask(Req_UpgradeAccount{.isTutorialFreeGold = true});
        };
        start({.clearedStages = cleared, .gold = 1000, .prepare = reachAccountLevel, .dueTutorial = tutorial});
        seek(tutorial);
    }

    void makeMischief(Mischief mischief, int stepId) {
        if (mischief == Mischief::Back) {
            play("back \n wait 1");
            // Either the step goes on, or it has made way for the screen beneath.
            if (!isShown("Guide") && !isShown("Tutorial/Skip") && !isShown("TutorialBlock"))
                return expectFree();
            // Does nothing if going back has already ended the step.
            return obey(stepId);
        }
        if (mischief == Mischief::Restart) {
            session->restart();
            // The first tutorial starts over from step 101 after a restart. All others count as
            // completed once interrupted, which the last check confirms with the server.
            if (GetParam() == Soldier) {
                play("wait-for UIStageSceneLoader");
                return awaitStep(101);
            }
            waitForLobby();
        } else if (rowOf<TutorialStepRow>(stepId)->isSkip()) {
            // Only a step marked as skippable has the button. For the others this mischief is left
            // out and the run ends without a check.
            play("tap Tutorial/Skip");
        } else {
            return;
        }
        expectFree();
        EXPECT_TRUE(ask(Req_GetCompletedTutorials{}).completedIds.contains(toInt(GetParam())));
    }
};

TEST_P(TutorialMischiefTest, NoStepLeavesTheGameStuck) {
    // A session has to run before stepsOf() can read the step table. The loop begins a new one for
    // each run.
    begin();
    const std::vector<int> steps = stepsOf(GetParam());
    // Each combination of step and mischief gets its own save, and the steps before it are obeyed
    // as usual. A tutorial of eight steps thus takes 24 runs.
    for (const int last : steps)
        for (const Mischief mischief : {Mischief::Skip, Mischief::Back, Mischief::Restart}) {
            SCOPED_TRACE(fmt::format("step {}, mischief {}", last, toInt(mischief)));
            begin();
            for (const int stepId : steps) {
                awaitStep(stepId);
                if (stepId == last)
                    break;
                obey(stepId);
            }
            makeMischief(mischief, last);
        }
}

// The same twelve tutorials that the journey passes through, each as a test named after it.
INSTANTIATE_TEST_SUITE_P(Each, TutorialMischiefTest,
                         testing::Values(Soldier, Building, Hero, WorldMap, Account, HeroMenu, Mission, SeasonPass,
                                         Organize, AFKStart, AFKTreasureBag, Equipment),
                         [](const auto& info) { return enumName(info.param); });

} // namespace

} // namespace Game
