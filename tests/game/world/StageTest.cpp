/*
 * Fights stages from intro to result, with soldiers, towers and a hero brought in through requests
 * and their answers. A battle can begin only after the intro has let go of the screen, and its
 * outcome is read from the scene's state, the music and the field. Most timing checks take their
 * durations and counts from the tables and stop just before and just after the moment in question.
 * Recorded messages mark when a wave is out, and they have to be recorded anew after a change of
 * scene.
 */
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/entity/building/OurTower.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GameMsgHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/packet/AllPackets.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/world/GameTest.h"
#include "game/world/StageHelper.h"
#include "game/world/stage/AdditionalMonsterSpawnSystem.h"
#include "game/world/stage/StageScene.h"
#include "game/world/stage/WaveSystem.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {
namespace {

using State = eStageSceneState;

// The ids of the music tracks by which awaitResult knows that a result is fully shown.
constexpr int victoryMusic = 3;
constexpr int defeatMusic = 4;

// Real stages, played through the requests and messages that the screens send.
class StageTest : public GameTest {
protected:
    // Leaves each test in stage 1 with its intro still running; tests of other stages enter them
    // from there.
    void SetUp() override { startUp(); }

    static EntityHelper& units() { return *EntityHelper::instance(); }
    static StageScene& stage() { return *WorldScene::instance<StageScene>(); }
    static WaveSystem& waves() { return *WaveSystem::instance(); }
    static int music() { return GameSoundHelper::getInstance()->playBgmId(); }
    static void ask(State state, Args args = {}) { GameMsgHelper::instance()->setStageSceneState(state, args); }
    // Falls by damage and not by a direct call to setDead, so the fall takes the same path as one
    // in battle.
    static void strikeDown(Ref<Agent> agent) { agent->setDamage(1e9f, 1, 0); }

    // The block covers the screen while the intro runs and keeps taps from the stage.
    void awaitIntro() {
        ASSERT_TRUE(stepUntil([] { return !shown("SceneBlock"); }));
    }
    void beginBattle() {
        awaitIntro();
        // The request comes after the intro, and the state is checked at once, with no step in
        // between.
        server().requestBeginBattle();
        ASSERT_EQ(stageState(), State::Battle);
    }
    // Its music begins as the result's event ends.
    bool awaitResult(int resultMusic) {
        // Gives the event 15 seconds, and then also needs the screen to be free, so that a test
        // can act on the result.
        return stepUntil([&] { return music() == resultMusic; }, 15) && !shown("SceneBlock");
    }

    // Sends a Hulk whenever the starting rate of energy has paid for one.
    void attackFor(float seconds) {
        const int price = rowOf<SoldierRow>(1)->energyForSpawn();
        // The time in which the first energy level earns the price: a price of 20 at 2 a second
        // would mean a soldier every 10 seconds.
        const float period = static_cast<float>(price) / rowOf<EnergyUpgradeRow>(1)->energyPerSecond();
        for (float time = 0; time < seconds && stageState() == State::Battle; time += period) {
            // Pays in exactly what the next request spends, so the attack does not depend on how
            // much energy the stage has earned.
            server().requestChargeEnergy(price);
            server().request(Req_SpawnSoldier{.useEnergy = price, .soldierId = 1}, [](const Res_SpawnSoldier& res) {
                // The answer carries the soldier's level, and the soldiers are put in the field
                // from here, as many as the stage's summon count says.
                ASSERT_TRUE(res.isSuccess());
                units().spawnSoldier(1, res.soldierLevel, StageHelper::instance().soldierSummonCount().getCount(1));
            });
            // Waits for one period but stops as soon as the battle is decided, which also ends the
            // loop.
            stepUntil([] { return stageState() != State::Battle; }, period);
        }
    }

    // The request settles the purchase; the handler of its answer then places the tower and
    // removes the slot it now occupies.
    static void buildTower(int mapPointId) {
        server().request(Req_DeployTower{.towerId = 1, .mapPointId = mapPointId}, [&](const Res_DeployTower& res) {
            ASSERT_TRUE(res.isSuccess());
            units().createTower(*res.tower, units().getTowerDeployPosition(mapPointId), res.orderMineral);
            units().destroyTowerDeploySlot(mapPointId);
        });
    }

    static void spawnHero(Vec3 position) { units().createStageHero(1, 1, position); }

    // Of those that the action brings on.
    int countNewMonsters(const std::function<void()>& action) {
        // The first step lets earlier events finish, and the second lets the action take effect.
        // The result is a difference, so monsters removed in between would lower it.
        step();
        const int before = units().getCount(eEntity::Monster);
        action();
        step();
        return units().getCount(eEntity::Monster) - before;
    }

    void tap(Vec3 place) {
        // Brings the place to the middle of the view, and steps before the pixel is worked out
        // from the camera.
        stage().panningZoomCamera()->setPosition(place);
        step();
        const Vec2 pixel = Camera::main()->worldToScreen(place);
        service<Input>().press(pixel);
        // Press and release fall in separate frames, so that the game sees both.
        step();
        service<Input>().release(pixel);
        step();
        // Or what it has opened would pause the stage.
        UIHelper::instance()->closeAllWindow();
        UIHelper::instance()->closeAllPanel();
        // Panels may take some frames to close, and one still open could swallow the next tap.
        stepUntil([] { return !UIHelper::instance()->getCurrentPanel(); });
    }
};

TEST_F(StageTest, SoldiersFellTheNestAndTheBlightFallsWithIt) {
    beginBattle();
    attackFor(400);
    ASSERT_EQ(stageState(), State::BattleSuccess);
    // The screen is blocked again while the nest's fall is shown.
    EXPECT_TRUE(shown("SceneBlock"));
    ASSERT_TRUE(awaitResult(victoryMusic));
    EXPECT_TRUE(units().getMonsterCastle()->isDead() && !units().getOurCastle()->isDead());
    for (const auto& monster : units().findEntities(eEntity::Monster))
        EXPECT_TRUE(monster->isDead());
}

TEST_F(StageTest, AnUndefendedKeepFallsAndARetryStartsAfreshWithAnEncouragingCard) {
    beginBattle();
    // Nothing is built or sent, so the keep has to fall well within this time.
    ASSERT_TRUE(stepUntil([] { return stageState() == State::BattleFail; }, 400));
    ASSERT_TRUE(awaitResult(defeatMusic));
    // The attackers survive a defeat, which gives the later count of 0 after the retry its
    // meaning.
    EXPECT_GT(units().getCount(eEntity::Monster), 0);

    // The retry loads the stage anew: intro, empty field and wave 0, but with a card to choose.
    ask(State::Retry, Args(true));
    awaitLoadingScreen();
    EXPECT_EQ(stageState(), State::IntroEvent);
    EXPECT_TRUE(StageHelper::instance().isReadyCardSelectStatus());
    EXPECT_EQ(units().getCount(eEntity::Monster), 0);
    EXPECT_EQ(waves().wave(), 0);
    // The window opens under a block of its own, and the back button is of use only once that has
    // gone.
    ASSERT_TRUE(stepUntil([] { return shown("UISelectCardWindow") && !shown("UISelectCardWindow/Block"); }));
    service<Input>().pressBack();
    stepSeconds(3);
    beginBattle();
    attackFor(400);
    EXPECT_EQ(stageState(), State::BattleSuccess);
}

TEST_F(StageTest, AContinueRebuildsTheKeepAndTheWavesGoOnWhereTheyStood) {
    const int stageMusic = music();
    // Recorded before the battle, so that the first announcement of a wait cannot be missed.
    const auto waits = record(eUIMessage::NextWaveWait);
    beginBattle();
    ASSERT_TRUE(stepUntil([&] { return !waits->empty(); }));
    // Four seconds of the wait pass before the keep falls, and the sum below counts on them.
    stepSeconds(4);
    strikeDown(units().getOurCastle());
    ASSERT_TRUE(awaitResult(defeatMusic));
    // Time spent on the result screen must not bring the next wave nearer.
    stepSeconds(60);

    // Recorded only now, so that the one message expected below is the continue's own.
    const auto charges = record(eUIMessage::RefreshEnergy);
    ask(State::Continue);
    ASSERT_TRUE(stepUntil([] { return stageState() == State::Battle; }, 1.1f));
    const auto keep = units().getOurCastle();
    EXPECT_TRUE(!keep->isDead() && keep->stats().health() == keep->stats().maxHealth());
    EXPECT_EQ(StageHelper::instance().continueCount(), 1);
    EXPECT_EQ(charges->size(), 1u);

    // With a wait of 20 seconds, 4 have passed before the fall and 15.5 pass here, which makes
    // 19.5, so wave 1 still stands. The next second brings it to 20.5, and wave 2 has begun.
    stepSeconds(static_cast<float>(rowOf<StageDifficultyRow>(11)->timeToWaitNextWave()) - 4.5f);
    EXPECT_EQ(waves().wave(), 1);
    stepSeconds(1);
    EXPECT_EQ(waves().wave(), 2);
    EXPECT_EQ(music(), stageMusic);
    attackFor(400);
    EXPECT_EQ(stageState(), State::BattleSuccess);
}

TEST_F(StageTest, OnlyTheFirstCastleToFallDecidesAndTheOtherCountsAfterAContinue) {
    beginBattle();
    // Both fall in the same frame, ours first, so the defeat must stand although the nest is down
    // as well.
    strikeDown(units().getOurCastle());
    strikeDown(units().getMonsterCastle());
    ASSERT_TRUE(awaitResult(defeatMusic));
    EXPECT_EQ(stageState(), State::BattleFail);
    // The nest is still fallen when the battle resumes, so the continue leads straight to victory.
    ask(State::Continue);
    EXPECT_TRUE(awaitResult(victoryMusic));
}

TEST_F(StageTest, OutlastingTheCountDownEndsAPauseAndTheCameraLeavesTheHeroForTheNest) {
    enterStage(3);
    beginBattle();
    spawnHero(units().getCastleHeroPosition());
    GameMsgHelper::instance()->add(std::make_shared<FollowHeroWithCameraMsg>(true));
    // Moves the hero away from the keep, so that the camera has to travel to stay near.
    units().getHero()->setPosition({2, 0, 0});
    stepSeconds(1.5f);
    EXPECT_NEAR(Camera::main()->object().position().x, units().getHero()->position().x, 1);

    // The stage is won while time stands still. The result's event could not run to its end if the
    // pause stayed in force.
    TimeHelper::pause();
    ask(State::BattleSuccess, Args(true));
    ASSERT_TRUE(awaitResult(victoryMusic));
    // The nest was not struck down here, so it flees and does not die.
    EXPECT_TRUE(units().getMonsterCastle()->isCurMotion(eEntityMotion::Escape));
}

TEST_F(StageTest, TheSameSeedGivesTheSameBattle) {
    // Each battle gets a restarted game, so that nothing carries over from the one before.
    const auto play = [&](std::uint64_t seed) {
        restart();
        startUp();
        enterStage(5);
        // Seeded after the stage has loaded, so that random numbers drawn on the way there do not
        // shift the battle.
        service<Random>().seed(seed);
        buildTower(201);
        beginBattle();
        spawnHero(units().getCastleHeroPosition());
        attackFor(60);
        // The field as text, with id, place and health of each unit, so that a small difference in
        // the course of the battle shows.
        std::string field;
        for (const eEntity type : enumValues<eEntity>())
            for (const auto& unit : units().findEntities<Agent>(type))
                field += fmt::format("{} {} {} {}\n", unit->id(), unit->position().x, unit->position().y,
                                     unit->stats().health());
        return field;
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Another seed must change the outcome; otherwise the equality above would also hold for a
    // battle that ignores the seed.
    EXPECT_NE(play(8), first);
}

TEST_F(StageTest, EveryStageIsBuiltAndItsWavesCanBeCalledEarlyUpToTheLast) {
    for (const int stageId : tableOf<StageTable>().getSortIds()) {
        SCOPED_TRACE(stageId);
        enterStage(stageId);
        // Recorded again for each stage, as the listeners of the last one went with its scene.
        const auto spawns = record(eUIMessage::SpawnMonster);
        const auto waits = record(eUIMessage::NextWaveWait);
        // Each tower that the table lists must have been built before the battle begins.
        EXPECT_EQ(units().getCount(eEntity::MonsterTower),
                  std::ssize(tableOf<MonsterTowerDeployTable>().findRow(stageId)->e_deploy()));
        beginBattle();

        const WaveTable& table = tableOf<WaveTable>();
        int expected = 0;
        for (int wave = 1; !waves().isLastWave(); ++wave) {
            // A wave is out when the wait for the next one is announced. The last wave has none to
            // announce, so isLastWave ends the wait there.
            const auto isAllOut = [&] {
                // Nobody defends it.
                units().getOurCastle()->restoreHealth(false);
                return std::ssize(*waits) == wave || waves().isLastWave();
            };
            ASSERT_TRUE(stepUntil(isAllOut, 60));
            // Adds up over the waves, as the record does: waves of 5 and 8 monsters must have
            // given 5 and then 13 messages.
            expected += table.getAllSpawnMonsterCount(waves().stageDifficultyId(), wave);
            ASSERT_EQ(std::ssize(*spawns), expected);
            // Clears the field, so that the waves do not pile up in front of the undefended keep.
            units().setDeadEntities(eEntity::Monster);
            if (!waves().isLastWave())
                waves().forceStartNextWave();
        }
        EXPECT_EQ(waves().wave(), table.getLastWave(waves().stageDifficultyId()));
    }
}

TEST_F(StageTest, DoingNothingLosesEveryStage) {
    for (const int stageId : tableOf<StageTable>().getSortIds()) {
        enterStage(stageId);
        beginBattle();
        // The answer is not needed: a battle still undecided after this time fails the next check,
        // which names the stage.
        stepUntil([] { return stageState() != State::Battle; }, 400);
        EXPECT_EQ(stageState(), State::BattleFail) << "stage " << stageId;
    }
}

TEST_F(StageTest, TheNestAnswersItsFirstHitAndEachFallenTowerWithMoreThanTheLast) {
    enterStage(8);
    const auto row = rowOf<AdditionalMonsterSpawnRow>(8);
    const auto cause = eAdditionalMonsterSpawn::DestroyTower;
    // Before the battle has begun, the system must not answer at all.
    EXPECT_EQ(countNewMonsters([&] { AdditionalMonsterSpawnSystem::instance()->spawn(cause); }), 0);
    beginBattle();

    const auto hitNest = [] { units().getMonsterCastle()->setDamage(50, 1, 0); };
    EXPECT_EQ(countNewMonsters(hitNest), row->getIdCount(eAdditionalMonsterSpawn::FirstHitCastle).count);
    // The nest answers only its first hit, so a second one brings nothing.
    EXPECT_EQ(countNewMonsters(hitNest), 0);

    int expected = row->getIdCount(cause).count;
    for (const auto& tower : units().findEntities<Tower>(eEntity::MonsterTower)) {
        // Read before the tower falls, since its point is needed afterwards.
        const int mapPointId = tower->mapPointId();
        EXPECT_EQ(countNewMonsters([&] { tower->setDead(); }), expected);
        // The fallen tower leaves its point open as a place to build on.
        EXPECT_NO_THROW(units().getTowerDeployPosition(mapPointId));
        // With 3 monsters for the first tower and a bonus of 2, the towers would bring 3, 5, 7 and
        // so on.
        expected += rowOf<MapSettingRow>(1)->bonusAdditionalMonster();
    }
}

TEST_F(StageTest, AnEmptyFieldIsFilledAgainAfterAWhile) {
    const auto waits = record(eUIMessage::NextWaveWait);
    beginBattle();
    // The first wave has to be out completely, or its remaining monsters would fill the field
    // again.
    ASSERT_TRUE(stepUntil([&] { return !waits->empty(); }));
    step();
    units().setDeadEntities(eEntity::Monster);
    ASSERT_TRUE(stepUntil([] { return units().getCount(eEntity::Monster) == 0; }));
    // Stops 0.3 seconds short of the time allowed. The half second below then crosses it and ends
    // 0.2 seconds beyond, so neither an early nor a late answer passes.
    stepSeconds(static_cast<float>(rowOf<MapSettingRow>(1)->timeToNoMoreMonster()) - 0.3f);
    EXPECT_EQ(countNewMonsters([&] { stepSeconds(0.5f); }),
              rowOf<AdditionalMonsterSpawnRow>(1)->getIdCount(eAdditionalMonsterSpawn::NoMoreMonster).count);
}

TEST_F(StageTest, ACrowdAtTheNestIsAnsweredOnceForEachCoolDown) {
    const auto zone = rowOf<ReactiveMonsterSpawnZoneRow>(1);
    // Two more than the zone needs before it reacts.
    const int crowd = zone->minimumReactiveCount() + 2;
    const auto waits = record(eUIMessage::NextWaveWait);
    beginBattle();
    ASSERT_TRUE(stepUntil([&] { return !waits->empty(); }));
    units().spawnSoldier(1, 1, crowd);
    step();
    // Idle soldiers stay where they are put, so the crowd keeps its size.
    units().setIdleAllEntities();
    for (const auto& soldier : units().findEntities(eEntity::Soldier)) {
        // One unit inside the edge of the zone. The quad tree is told of the new place as well, so
        // that a search by place finds the soldiers there.
        soldier->setPosition(units().getMonsterCastlePosition() + Vec3(0, zone->spawnRange() - 1, 0));
        QuadTreeHelper::instance()->updateEntityPosition(*soldier);
    }
    // Ten seconds must bring one answer and no more. Its size is a share of the crowd rounded
    // down: 12 soldiers at 30 percent bring 3 monsters.
    EXPECT_EQ(countNewMonsters([&] { stepSeconds(10); }), crowd * zone->spawnPercentage() / 100);
}

TEST_F(StageTest, AHealingZoneHealsTheHeroOnlyInsideItAndOutOfCombat) {
    enterStage(3);
    beginBattle();
    // Without further waves no monster comes to strike the hero and prolong the combat.
    waves().end();
    step();
    const Vec3 zone = GameMap::instance()->points().healingZonePointDatas.at(0)->position();
    spawnHero(zone);
    const auto hero = units().getHero();
    units().setIdleAllEntities();
    // The gain is a fraction of the full health, the same measure as the table's healing percent.
    const auto gainIn = [&](float seconds) {
        const float before = hero->stats().health();
        stepSeconds(seconds);
        return (hero->stats().health() - before) / hero->getMaxHealth();
    };
    // Repeats the blow until the health has really dropped, as there is nothing to heal before
    // that.
    while (hero->stats().health() == hero->getMaxHealth())
        hero->setDamage(hero->getMaxHealth() / 2, 1, 0);
    // The hero stands in the middle of the zone, but the blow has just begun a combat.
    EXPECT_EQ(gainIn(1.1f), 0);

    const auto row = rowOf<HealingZoneRow>(1);
    // Leaves the zone before the combat ends, so that no healing falls into the wait for it.
    hero->setPosition(zone + Vec3(row->healingRange() + 0.1f, 0, 0));
    ASSERT_TRUE(stepUntil([&] { return !hero->isCombatState(); }));
    EXPECT_EQ(gainIn(2), 0);
    hero->setPosition(zone + Vec3(row->healingRange() - 0.1f, 0, 0));
    // Three intervals should heal three times. The margin of 1.1 heals forgives one more or fewer
    // where the intervals begin and end: at 0.05 each, between 0.095 and 0.205 passes.
    EXPECT_NEAR(gainIn(3 * row->healingInterval()), 3 * row->healingPercent(), row->healingPercent() * 1.1f);
}

TEST_F(StageTest, TapsPickSitesAndBuildingsUnlessTheGameIsBlockedOrPaused) {
    enterStage(2);
    std::vector<std::string> picks;
    // The subscriptions last as long as this array, so it has to live to the end of the test.
    const Subscription listening[] = {
        stage().deploySlotPicked.subscribe([&](int point) { picks.push_back(fmt::format("site {}", point)); }),
        stage().towerPicked.subscribe(
            [&](Ref<Tower> tower, auto) { picks.push_back(tower->isDead() ? "wreck" : "tower"); }),
        stage().castlePicked.subscribe([&](auto, auto) { picks.push_back("castle"); })};
    const Vec3 site = units().getTowerDeployPosition(201) + Vec3(0, 0.2f, 0);
    // Falls into the intro, where the blocked screen must ignore it. The same tap counts after the
    // intro and is ignored again during the pause.
    tap(site);
    awaitIntro();
    tap(site);
    TimeHelper::pause();
    tap(site);
    TimeHelper::resume(false);
    tap(units().getOurCastle()->centerPosition());
    tap(units().getMonsterCastle()->centerPosition());

    buildTower(201);
    beginBattle();
    stepSeconds(5);
    const auto tower = units().findEntities<Tower>(eEntity::Tower).at(0);
    tap(site);
    strikeDown(tower);
    stepSeconds(2);
    tap(site);
    // Clears the wreck away, after which the same place must be a free site again.
    server().requestUndeployTower(tower->uuid(), 201, true, {}, tower->orderMineral());
    step();
    tap(site);
    // Eight taps leave five entries. The taps during the intro and the pause leave none, and the
    // two castles give only one between them.
    EXPECT_THAT(picks, testing::ElementsAre("site 201", "castle", "tower", "wreck", "site 201"));
}

TEST_F(StageTest, TheIntroEndsAtOurKeepWhereADragHoldsTheGroundAndTheWheelZooms) {
    const auto camera = Camera::main();
    // The intro begins on the nest's side, at positive x, and has to end on ours, at negative x.
    EXPECT_GT(camera->object().position().x, 0);
    awaitIntro();
    stepSeconds(2);
    // Leaves the story.
    service<Input>().pressBack();
    stepSeconds(0.5f);
    // The keep must lie clear of the left edge, by more than a tenth of the screen's width.
    EXPECT_GT(camera->worldToViewport(units().getOurCastlePosition()).x, 0.1f);
    EXPECT_LT(camera->object().position().x, 0);

    const auto groundAt = [&](Vec2 pixel) { return Vec2(camera->screenToWorld({pixel, 0})); };
    const Vec2 from(900, 400), to(500, 330);
    const Vec2 held = groundAt(from);
    service<Input>().press(from);
    // Moves in ten equal parts, the first frame being still at the start: frame 5 is at (700,
    // 365). The ground under the pointer must stay the same in each frame and not only at the end.
    for (int frame = 0; frame <= 10; ++frame) {
        service<Input>().move(glm::mix(from, to, static_cast<float>(frame) / 10));
        step();
        EXPECT_LT(glm::distance(groundAt(service<Input>().pointerPosition()), held), 0.05f);
    }
    service<Input>().release(to);

    const float size = camera->orthographicSize;
    service<Input>().turnWheel(-3);
    stepSeconds(1);
    // A greater orthographic size shows more of the field, so turning the wheel this way zooms
    // out.
    EXPECT_GT(camera->orthographicSize, size + 0.5f);
}

// A narrower screen sees as much of the road, so that the keep is not cut off; a wider one sees more.
TEST_F(StageTest, TheIntroShowsTheWholeWidthOfTheRoadOnAnyScreen) {
    const auto keepAfterTheIntro = [&](IVec2 size) {
        restart();
        startUp();
        // Changed while the intro still runs, so that its camera movement ends on the new shape.
        service<Screen>().size = size;
        awaitIntro();
        stepSeconds(2);
        return Camera::main()->worldToViewport(units().getOurCastlePosition()).x;
    };
    const float usual = keepAfterTheIntro({1280, 800});
    // The usual screen is 1.6 times as wide as high, and these two are narrower, at about 1.33 and
    // 1.25. The keep must appear at the same part of the width on all three.
    EXPECT_NEAR(keepAfterTheIntro({1024, 768}), usual, 0.01f);
    EXPECT_NEAR(keepAfterTheIntro({1280, 1024}), usual, 0.01f);
    // At about 2.33 the view reaches further past the keep, which moves it away from the left
    // edge.
    EXPECT_GT(keepAfterTheIntro({2100, 900}), usual);
}

} // namespace
} // namespace Game
