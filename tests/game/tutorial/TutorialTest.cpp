#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "game/helper/GameMsgHelper.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyTest.h"
#include "playtest/Targets.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

namespace {

using enum eTutorialId;

class TutorialTest : public LobbyTest {
protected:
    static bool isShown(std::string_view target) { return !Playtest::findTargets(target).empty(); }
    static int activeStep() { return UITutorialHelper::instance()->activeStepId(); }
    static Vec2 onScreen(Vec3 position) { return UIHelper::instance()->uiCamera()->worldToScreen(position); }
    static std::vector<int> stepsOf(eTutorialId tutorial) {
        std::vector<int> steps;
        for (int id = tableOf<TutorialStepTable>().getFirstStepId(tutorial); id;
             id = rowOf<TutorialStepRow>(id)->nextId())
            steps.push_back(id);
        return steps;
    }

    void awaitStep(int stepId) {
        if (!session->waitUntil([&] { return activeStep() == stepId && isShown("Guide"); }, 120))
            fail("step {} is not shown; at {}\n{}", stepId, activeStep(), Playtest::describeScreen());
        session->wait(0.3f);
    }

    // Taps where the hand points, or anywhere when there is none, until the step is over.
    void obey(int stepId) {
        const Vec2 size = UIHelper::instance()->uiCamera()->pixelSize();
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
        for (const Vec2 corner : {bounds.min, bounds.max}) {
            const Vec2 point = onScreen(Vec3(corner, 0));
            EXPECT_EQ(point, glm::clamp(point, Vec2(0), size)) << target << " of step " << stepId;
        }
    }

    void follow(eTutorialId tutorial) {
        for (const int stepId : stepsOf(tutorial)) {
            awaitStep(stepId);
            expectOnScreen("Tutorial/Bubble", stepId);
            expectOnScreen("Guide", stepId);
            shoot(fmt::format("tutorial-{}", stepId));
            obey(stepId);
        }
        expectFree();
    }

    void expectFree() {
        session->wait(2);
        for (const char* leftover : {"TutorialBlock", "Tutorial/Steps", "Tutorial/Skip", "UITutorialHand", "Guide",
                                     "UITutorialStepWindow", "TutorialStandIn"})
            EXPECT_FALSE(isShown(leftover)) << leftover;
        EXPECT_GT(TimeHelper::timeScale(), 0);
        EXPECT_FALSE(Playtest::findTouchables().empty());
    }

    void closeWindows() {
        while (UIHelper::instance()->getCurrentWindow())
            play("back \n wait 1");
    }

    // From the lobby to where the tutorial begins.
    void seek(eTutorialId tutorial) {
        switch (tutorial) {
        case Building:
        case Hero: return GameLocalDataHelper::getInstance()->enterStage(toInt(tutorial), eStageDifficulty::Easy);
        case HeroMenu:
        case Equipment: return play("tap BottomMenu/Hero");
        case Mission: return play("tap BottomMenu/Mission");
        case SeasonPass: return play("tap BottomMenu/SeasonPass");
        case Organize: return play("tap BottomMenu/Organize");
        case AFKStart: return play("tap Afk");
        case AFKTreasureBag: return play("tap Afk \n wait-for Round/Start \n wait 2 \n tap Round/Start");
        default: return;
        }
    }
};

// What a player may do at a step instead of what it asks.
enum class Mischief { Skip, Back, Restart };

class TutorialMischiefTest : public TutorialTest, public testing::WithParamInterface<eTutorialId> {
protected:
    // On a save of its own, on which only this tutorial is left.
    void begin() {
        TearDown();
        const eTutorialId tutorial = GetParam();
        const int cleared = tutorial <= Hero                               ? toInt(tutorial) - 1
                            : tutorial == WorldMap || tutorial == Organize ? 1
                                                                           : 5;
        const auto reachAccountLevel = [&] {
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
            return obey(stepId);
        }
        if (mischief == Mischief::Restart) {
            session->restart();
            if (GetParam() == Soldier)
                return awaitStep(101);
            waitForLobby();
        } else if (rowOf<TutorialStepRow>(stepId)->isSkip()) {
            play("tap Tutorial/Skip");
        } else {
            return;
        }
        expectFree();
        EXPECT_TRUE(ask(Req_GetCompletedTutorials{}).completedIds.contains(toInt(GetParam())));
    }
};

TEST_P(TutorialMischiefTest, TheHandPointsRightOnAWideScreen) {
    begin();
    follow(GetParam());
}

TEST_P(TutorialMischiefTest, NoStepLeavesTheGameStuck) {
    begin();
    const std::vector<int> steps = stepsOf(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Each, TutorialMischiefTest,
                         testing::Values(WorldMap, Account, HeroMenu, Mission, SeasonPass, Organize, AFKStart,
                                         AFKTreasureBag, Equipment),
                         [](const auto& info) { return enumName(info.param); });

} // namespace

} // namespace Game
