/*
 * Plays out battles in simulated time and checks how units, towers, castles, the hero, cards and
 * mines behave. A stage test enters a stage, places entities by hand, advances the clock with
 * step, stepSeconds or stepUntil, and then compares health lost, position, motion or the state of
 * the model. The entities, the UI scene and the run are reached through shared accessors, so the
 * order of calls matters: table cells are changed before startUp or enter. The last two tests need
 * no stage and check the containers SlotMap and FlatIndex by themselves.
 */
#include "engine/core/Random.h"
#include "game/battle/BattleTest.h"
#include "game/entity/BattleFormulaHelper.h"
#include "game/entity/FlatIndex.h"
#include "game/entity/building/Mine.h"
#include "game/entity/building/MonsterTower.h"
#include "game/entity/character/Miner.h"
#include "game/goal/MoveActions.h"
#include "game/goal/StandingGoals.h"
#include "game/helper/GamePoolHelper.h"
#include "game/map/GameMap.h"
#include "game/server/member/LocalOrganize.h"
#include "game/server/member/LocalStage.h"
#include "game/settings/GameSettings.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/MonsterTables.h"
#include "game/ui/common/hud/UIHealthHud.h"
#include "game/world/StageHelper.h"
#include "game/world/stage/StageScene.h"
#include "zelnor/message/ObjectMsgHelper.h"
#include "zelnor/scene/UIScene.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace Game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UnitTest = BattleTest;

// Health is stored as a whole number and the other stats as floats. The values are given as text,
// the form setStat takes.
LocalStats statsOf(std::initializer_list<std::pair<eStat, const char*>> values) {
    LocalStats stats;
    for (const auto& [stat, text] : values)
        stats.setStat(stat, text, stat == eStat::Health ? LocalValue::eValue::Int : LocalValue::eValue::Float);
    return stats;
}

// The search has to find inactive children too, because tests ask for the look while a tower under
// construction has it switched off. The result is dereferenced at once, so the model must have a
// SortGroup.
SortGroup& lookOf(Ref<Entity> entity) {
    return *entity->model()->object().getInChildren<SortGroup>(true);
}

// Looks for the bar with the entity's uuid among those in the UI scene. Without one it returns -1,
// which cannot equal a living entity's health, so a missing bar fails the comparison.
float barOf(Ref<Entity> entity) {
    for (const Ref<UIHealthHud>& hud : UIScene::instance()->object().getAllInChildren<UIHealthHud>())
        if (hud->entityUuid() == entity->uuid())
            return hud->gauge()->curValue();
    return -1;
}

TEST_F(UnitTest, ConstantsComeBeforeSummedPercentsAndHealthKeepsItsShare) {
    for (const auto& [column, value] :
         {std::pair{"stat1", "1"}, {"value1", "10"}, {"valueType1", "2"}, {"stat2", "1"}, {"value2", "50"}})
        setCell("Card", 101, column, value);
    startUp();
    EntityStats stats;
    stats.initialize(
        1, eEntity::Soldier,
        statsOf(
            {{eStat::Health, "100"}, {eStat::Defense, "10"}, {eStat::AttackPower, "25"}, {eStat::AttackRange, "2.5"}}),
        {0, 9999});
    // Defense takes 10 off a blow, but at least 1 gets through: 5 costs 1 and 59 costs 49. That
    // leaves 50 of 100 health for the card below.
    EXPECT_EQ(stats.setDamage(5), 1);
    EXPECT_EQ(stats.setDamage(59), 49);

    EntityStats::UpdateData data{.cardIds = {101}};
    data.buffStats.add(eStat::Health, -20);
    data.buffStats.add(eStat::AttackPower, 10);
    data.buffStats.add(eStat::AttackRange, 10);
    // A refused card must leave the buffs in data unapplied as well, so the maximum stays at 100
    // and does not drop to 80.
    EXPECT_FALSE(stats.applySelectCard(105, data)) << "a card for towers";
    EXPECT_EQ(stats.maxHealth(), 100);
    // The constant comes first, then the sum of the card's 50 and the buff's -20 percent: (100 +
    // 10) * 1.3 = 143. Half the health was left, so half of 143 remains. Attack power 25 * 1.1 =
    // 27.5 is cut to 27, while the range keeps its fraction.
    EXPECT_TRUE(stats.applySelectCard(101, data));
    EXPECT_EQ(stats.maxHealth(), 143);
    EXPECT_FLOAT_EQ(stats.health(), 71.5f);
    EXPECT_EQ(stats.attackPower(), 27);
    EXPECT_FLOAT_EQ(stats.attackRange(), 2.75f);

    // Initializing again replaces the earlier stats. With 100 evasion a blow costs nothing, not
    // even the minimum of 1. Stats that were never initialized do not count as dead.
    stats.initialize(1, eEntity::Soldier, statsOf({{eStat::Health, "1"}, {eStat::Evade, "100"}}), {});
    EXPECT_EQ(stats.setDamage(50), 0);
    EXPECT_FALSE(EntityStats().isDead());
}

// The first wave adds nothing to the base time.
TEST_F(UnitTest, AHerosRevivalTakesOneStepMoreForEachWaveAfterTheFirst) {
    const auto& time = GameSettings::instance()->entity().hero.resurrectionTime;
    // With a multiple of 0 all waves would share the base time and the loop would prove nothing.
    ASSERT_GT(time.multiple, 0);
    for (const auto& [wave, steps] : {std::pair{1, 0}, {2, 1}, {9, 8}})
        EXPECT_EQ(BattleFormulaHelper::getResurrectionTime(wave), time.baseTime + std::int64_t{steps} * time.multiple)
            << "wave " << wave;
}

TEST_F(UnitTest, ASoldierClosesInKillsAndTheBodyPaysFadesAndGoes) {
    enter();
    const auto monster = addDummy({2.5f, 0}, 60);
    const auto soldier = addSoldier(2, {0, 0});
    // Kept so that the entity can still be looked up after its death, to see when it is gone.
    const Uuid uuid = monster->uuid();
    entities().setSoldierAction(eSoldierAction::Idle);
    ASSERT_TRUE(stepUntil([&] { return lossOf(monster) > 0; }));
    EXPECT_GT(soldier->position().x, 0.5f);
    // stepUntil stops at the first loss, so exactly one blow has landed.
    EXPECT_EQ(lossOf(monster), soldier->stats().attackPower());
    EXPECT_EQ(barOf(monster), monster->stats().health());
    EXPECT_NE(lookOf(monster).tint, Color()) << "the struck model flashes";
    step(2);
    EXPECT_EQ(monster->attackingData().getFirstAttackingTargetUuid(), soldier->uuid()) << "it fights back";

    ASSERT_TRUE(stepUntil([&] { return monster->isDead(); }));
    // Death comes before removal: the monster has left its team's list and paid its hunting value,
    // but can be found by uuid until it is removed.
    EXPECT_THAT(filed(eTeam::B, eEntity::Monster), IsEmpty());
    EXPECT_EQ(StageHelper::instance().monsterHuntingValue(), rowOf<MonsterRow>(1)->huntingValue());
    ASSERT_TRUE(stepUntil([&] { return !entities().getEntity(uuid); }));
    EXPECT_TRUE(soldier->isCurMotion(eEntityMotion::Idle));
    // The new dummy gets a used model, so a tint left over from the flash or the fading would show
    // here.
    EXPECT_EQ(lookOf(addDummy({9, 0})).tint, Color()) << "the faded model is reused";
}

// Each order arrives when the soldier has taken the killing blow but has not been updated since.
// None of them may give it another motion or set it walking: after 8 steps it must still lie dead
// at x 0.
TEST_F(UnitTest, NoOrderBetweenTheKillingBlowAndTheNextUpdateSavesAUnit) {
    enter();
    const std::function<void()> orders[] = {[] { entities().setSoldierAction(eSoldierAction::Attack); },
                                            [] { entities().beginBattle(); }, [] { entities().endBattle(); },
                                            [] { entities().setDeadEntities(eEntity::Soldier); }};
    for (const auto& order : orders) {
        const auto soldier = addSoldier(2, {0, 0});
        kill(soldier);
        order();
        step(8);
        EXPECT_TRUE(soldier->isDead());
        EXPECT_TRUE(soldier->isCurMotion(eEntityMotion::Dead));
        EXPECT_EQ(soldier->position().x, 0);
    }
}

TEST_F(UnitTest, AFullTargetIsPassedOverUntilAnAttackerIsDisposed) {
    enter();
    const auto monster = addDummy({0.6f, 0});
    // A limit of one attacker lets the first soldier fill the monster alone.
    monster->attackingData().initialize(monster->uuid(), 1);
    const auto first = addSoldier(2, {0, 0});
    entities().setSoldierAction(eSoldierAction::Idle);
    ASSERT_TRUE(stepUntil([&] { return monster->isMaxTargeted(); }));
    // The second soldier joins only after the monster is full and is told to search for a target.
    // It has to find none, although the monster stands within reach.
    const auto second = addSoldier(2, {0, 0});
    second->addGoal(std::make_shared<SearchAttackTargetGoal>());
    stepSeconds(1);
    EXPECT_FALSE(second->attackingData().isAttacking());

    // Removing the attacker must give its place back, or the second soldier would wait forever.
    entities().addRemoveEntity(first->uuid());
    stepSeconds(1);
    EXPECT_TRUE(second->attackingData().isAttacking());
    EXPECT_THAT(filed(eTeam::A, eEntity::Soldier), ElementsAre(second->uuid()));

    // Spawned soldiers are not counted while they are queued, so the count is still the one
    // survivor.
    entities().spawnSoldier(1, 1, 2);
    EXPECT_EQ(entities().getCount(eEntity::Soldier), 1) << "they are only queued";
    entities().disposeEntities();
    EXPECT_THAT(filed(eTeam::A, eEntity::Soldier), IsEmpty());
    EXPECT_THAT(filed(eTeam::Neutral, eEntity::WayPoint), IsEmpty());
}

// A walker closing in on its target stops where their bodies meet, neither short of it nor inside it.
TEST_F(UnitTest, AWalkerTouchesItsTargetWhenTheirRadiiMeet) {
    enter();
    const auto soldier = addSoldier(2, {0, 0});
    for (const float scale : {1.f, 3.f}) {
        for (const float share : {0.95f, 1.05f}) {
            // A dummy cannot walk, so only the contact test decides.
            const auto walker = addDummy({0, 0});
            walker->setModelScale(scale);
            // Has to follow the scaling, because the touching distance below is built from the new
            // radius.
            walker->model()->setRadius();
            const float touch = walker->radius() + soldier->radius();
            // If the radii added up to 2, the walker would stand at -1.9, where it has arrived,
            // and then at -2.1, where it has not.
            walker->setPosition(Vec3(-touch * share, 0, 0));
            MoveToAttackTargetAction action;
            action.initialize(*walker, soldier->uuid());
            bool isArrive = false;
            action.update(*walker, 0.5f, isArrive);
            EXPECT_EQ(isArrive, share < 1) << "scale " << scale << ", " << share << " of the touching distance";
            // Removed before the next round, so that one walker at a time stands near the soldier.
            entities().addRemoveEntity(walker->uuid());
            step();
        }
    }
}

TEST_F(UnitTest, WalkersAndFlyersReachTheOtherCastleAndDefendersComeHome) {
    // This much health keeps the castle standing through both rounds of monsters.
    setCell("CastleUpgrade", 1, "health", "100000");
    enter();
    const auto castle = entities().getOurCastle();
    for (const int monsterId : {1, 4}) {
        // Losses add up over the rounds, so each monster is measured against what was lost before
        // it came.
        const float loss = lossOf(castle);
        entities().spawnMonsters(101, monsterId, 2, 1);
        EXPECT_TRUE(stepUntil([&] { return lossOf(castle) > loss; }, 90)) << monsterId;
        entities().setDeadEntities(eEntity::Monster);
    }

    entities().spawnSoldier(2, 1, 1);
    stepSeconds(8);
    const auto soldier = entities().findEntities(eEntity::Soldier).at(0);
    const auto distanceHome = [&] { return glm::distance(soldier->position(), castle->rallyPosition()); };
    // The soldier must first be far out, otherwise ending up within 3 of the rally point would not
    // show that it walked back.
    EXPECT_GT(distanceHome(), 5);
    entities().setSoldierAction(eSoldierAction::Defense);
    stepSeconds(15);
    EXPECT_LT(distanceHome(), 3);
    EXPECT_TRUE(soldier->isCurMotion(eEntityMotion::Idle));
    entities().setSoldierAction(eSoldierAction::Attack);
    EXPECT_TRUE(stepUntil([&] { return lossOf(entities().getMonsterCastle()) > 0; }, 90));
}

TEST_F(UnitTest, ATowerWaitsForTheBattleIsBuiltShootsFallsAndIsRebuilt) {
    enter();
    const auto tower = deployTower(1);
    // Several monsters on one spot put more than one target in range, which the check of the
    // target count needs.
    std::vector<Ref<Monster>> monsters;
    monsters.reserve(3);
    for (int i = 0; i < 3; ++i)
        monsters.push_back(addDummy(Vec2(tower->position()) + Vec2(2, 0)));
    // The battle has not begun, so even 8 seconds do not finish the tower, and its look stays
    // partly transparent.
    stepSeconds(8);
    EXPECT_TRUE(tower->isConstructing());
    EXPECT_LT(lookOf(tower).tint.a, 1);

    beginBattle();
    // Once the battle is on, the look is hidden until the tower is built. The first loss of a
    // monster then shows that it is finished and shooting.
    EXPECT_FALSE(lookOf(tower).object().isActive());
    ASSERT_TRUE(stepUntil([&] { return lossOf(monsters[0]) > 0; }));
    EXPECT_TRUE(lookOf(tower).object().isActive());
    // The stat counts the targets beyond the first, hence the added one.
    EXPECT_EQ(std::ssize(tower->attackingData().attackingTargetUuids()), tower->stats().rangedAttacktargetCount() + 1);
    EXPECT_EQ(lossOf(tower), 0) << "melee monsters leave towers alone";

    kill(tower);
    stepSeconds(3);
    EXPECT_EQ(tower->model()->modelId(), toInt(eResource::TowerDestroyedModel));
    tower->setResurrection();
    EXPECT_TRUE(tower->isConstructing());
    // Read after the rebuilding has started, so that a further loss shows the tower shooting
    // again.
    const float loss = lossOf(monsters[0]);
    EXPECT_TRUE(stepUntil([&] { return lossOf(monsters[0]) > loss; }, 30));
}

TEST_F(UnitTest, AnUnfinishedTowerFreesItsSiteAndItsModelComesBackVisible) {
    enter();
    beginBattle();
    auto tower = deployTower(1);
    // Held past the tower's death to recognise the model when it is handed out again.
    const auto model = tower->model();
    kill(tower);
    step(2);
    EXPECT_EQ(entities().getCount(eEntity::Tower), 0);

    GameMsgHelper::instance()->setStageSceneState(eStageSceneState::Ready);
    tower = deployTower(1);
    // The tower died with its look hidden. Visibility is worth checking only if the very same
    // model comes back, so that is asserted first.
    ASSERT_EQ(tower->model(), model);
    EXPECT_TRUE(lookOf(tower).object().isActive());
}

TEST_F(UnitTest, AnUpgradeThatSwapsTheModelKeepsTheWorkTheWoundsAndTheRing) {
    enter();
    beginBattle();
    const auto tower = deployTower(1);
    ObjectMsgHelper::instance()->sendMessage(OurTower::attackRangeMessageId, tower->uuid(), true);
    tower->setDamage(100, 1, 0);
    const int modelId = tower->model()->modelId();
    // The new model starts without what belonged to the old one, so the loss, the health bar and
    // the range ring must all be carried over. The work is unfinished too, so the look stays
    // hidden until construction ends.
    upgradeTower(tower, 3);
    EXPECT_NE(tower->model()->modelId(), modelId);
    EXPECT_GT(lossOf(tower), 0);
    EXPECT_EQ(barOf(tower), tower->stats().health());
    EXPECT_TRUE(tower->object().getInChildren<AttackRangeIndicator>());
    EXPECT_FALSE(lookOf(tower).object().isActive());
    ASSERT_TRUE(stepUntil([&] { return !tower->isConstructing(); }));
    EXPECT_TRUE(lookOf(tower).object().isActive());
}

TEST_F(UnitTest, AnArrowTowerWhoseFirstTargetHasGoneShootsTheOthersWithoutAiming) {
    enter();
    const auto tower = deployTower(1);
    const auto monster = addDummy(Vec2(tower->position()) + Vec2(2, 0));
    // The first uuid belongs to no entity here, the second to the monster. Firing straight from
    // the model skips the choice of targets, and the monster must still take the full attack
    // power.
    tower->model().as<AgentModel>()->fireBullet(*tower, {999'999, monster->uuid()}, 0);
    stepSeconds(1);
    EXPECT_EQ(lossOf(monster), tower->stats().attackPower());
}

TEST_F(UnitTest, AMonsterTowerIsHardestOnALoneHeroAndLeavesASite) {
    enter(5);
    step();
    const auto tower = entities().findEntities<MonsterTower>(eEntity::MonsterTower).at(0);
    const Vec2 near = Vec2(tower->position()) + Vec2(1, 0);
    const auto row = rowOf<MonsterTowerRow>(tower->id());
    entities().createHero(1, 3, Vec3(near, 0));
    const Hero& hero = *entities().getHero();
    // The multiplier applies to the base of 10 alone. The hero is created with level 3, which adds
    // the bonus for the two levels above the first.
    EXPECT_EQ(tower->getAttackPowerByType(10, hero), 10 * row->heroAttackMultiplier() + 2 * row->attackPerHeroLevel());
    // The order of these checks matters: this one also places a soldier beside the hero. The hero
    // is no longer alone in the next check, so the multiplier is gone and the level bonus stays.
    EXPECT_EQ(tower->getAttackPowerByType(10, *addSoldier(2, near)), 10);
    EXPECT_EQ(tower->getAttackPowerByType(10, hero), 10 + 2 * row->attackPerHeroLevel());

    const int mapPointId = tower->mapPointId();
    kill(tower);
    step();
    // near lies one unit to the right of the tower, so taking that unit off gives the spot where
    // the tower stood.
    EXPECT_EQ(Vec2(entities().getTowerDeployPosition(mapPointId)), near - Vec2(1, 0));
}

TEST_F(UnitTest, TheHeroFollowsTheStickAndNeverWalksOnAfterItsRelease) {
    enter();
    const Vec3 start = entities().getCastleHeroPosition();
    const auto hero = addHero(start);
    const Vec3 way = normalized(entities().getMonsterCastlePosition() - start);
    hero->addMoveControlPadGoal();
    hero->setPadDir(way);
    stepSeconds(0.6f);
    EXPECT_GT(glm::distance(hero->position(), start), 0.8f);
    EXPECT_TRUE(hero->object().getInChildren<AttackRangeIndicator>());

    // A skill started while the stick is held is the hard case: its end must not bring the walk
    // back once the stick is released.
    hero->addSkillGoal();
    step(3);
    hero->endMoveControlPadGoal();
    // The position is compared exactly, so the slightest step within the next 4 seconds fails the
    // test.
    const Vec3 released = hero->position();
    stepSeconds(4);
    EXPECT_EQ(hero->position(), released);
    EXPECT_TRUE(hero->isCurMotion(eEntityMotion::Idle));
    EXPECT_FALSE(hero->object().getInChildren<AttackRangeIndicator>());

    const Vec3 goal = GameMap::instance()->getPoint(eMapPointType::Way, 3)->position();
    // Releasing the stick must not keep the hero from obeying a later order to move.
    hero->move(goal);
    EXPECT_TRUE(stepUntil([&] { return glm::distance(hero->position(), goal) < 0.2f; }, 40));
}

TEST_F(UnitTest, AHeroTransformedInMidFightFightsOn) {
    enter();
    const auto hero = addHero({0, 0});
    const auto monster = addDummy({-1, 0});
    EXPECT_FALSE(hero->isCombatState());
    // With its goals cleared, the hero has to find the monster by itself. The monster stands at x
    // -1, which turns the hero to the left.
    hero->clearGoal();
    ASSERT_TRUE(stepUntil([&] { return lossOf(monster) > 0; }));
    EXPECT_TRUE(hero->isCombatState());
    const float loss = lossOf(monster);
    // The new model must take over the direction, and the hero has to strike again within 2
    // seconds.
    hero->transformation(1);
    EXPECT_EQ(hero->model()->direction(), eEntityDirection::Left);
    EXPECT_TRUE(stepUntil([&] { return lossOf(monster) > loss; }, 2));
}

TEST_F(UnitTest, CardsStrengthenTheHeroOnlyInTheStage) {
    enter();
    const auto hero = addHero({0, 0});
    const float plain = hero->stats().attackPower();
    takeCard(106);
    EXPECT_GT(hero->stats().attackPower(), plain);
    scenes().loadLobbyScene();
    awaitLoadingScreen();
    // This hero is created after the change of scene, so a card bonus that outlived the stage
    // would raise its power above the plain value.
    EXPECT_EQ(addHero({0, 0})->stats().attackPower(), plain);
}

TEST_F(UnitTest, AMinerDigsOnlyOnceTheBattleIsOn) {
    enter();
    Entity::EntityData mine;
    mine.id = 1;
    mine.team = eTeam::A;
    entities().createEntity<Mine>(eResource::Mine, mine);
    Miner::MinerData data;
    data.id = 1;
    data.team = eTeam::A;
    // The mine gives the miner its place, so it has to be created first.
    data.position = entities().findEntities<Mine>(eEntity::Mine).at(0)->getMinerPosition(0);
    entities().createEntity<Miner>(eResource::Miner, data);
    entities().addOneMiningMineral(2);
    const auto miner = entities().findEntities<Miner>(eEntity::Miner).at(0);
    const std::int64_t mineral = server().stage()->mineral()->count();
    // These 3 seconds must yield nothing. The 2.6 mining times after the start hold two full
    // rounds and an unfinished third, so exactly two yields are expected.
    stepSeconds(3);
    beginBattle();
    stepSeconds(miner->getMineTime() * 2.6f);
    EXPECT_EQ(server().stage()->mineral()->count(), mineral + std::int64_t{2} * miner->oneMiningMineral());
}

TEST_F(UnitTest, TheRunCountsSummonsFromTheStagesLineUpAndHoldsItsDraw) {
    enter();
    const auto lineUp = std::make_shared<LocalOrganize>();
    // Soldier 2 is the only one registered, so a run initialized from this line-up counts summons
    // for 2 and none for 1.
    lineUp->regist(2, 0);
    server().stage()->setSoldierPreset(lineUp);
    StageHelper& run = StageHelper::instance();
    run.freeTowerConstruction().addCount(1);
    run.initialize(3, eStageDifficulty::Easy);
    EXPECT_GT(run.soldierSummonCount().getCount(2), 0);
    EXPECT_EQ(run.soldierSummonCount().getCount(1), 0);
    run.freeTowerConstruction().removeCount(1);
    EXPECT_EQ(run.freeTowerConstruction().getCount(1), 0);

    // Two requests without a redraw must return the same cards, and the third, a redraw, must
    // return others.
    std::vector<std::vector<int>> draws;
    for (const bool isRedraw : {false, false, true})
        run.getSelectCards(isRedraw, [&](const auto& normal, const auto&) { draws.push_back(normal); });
    EXPECT_EQ(draws.at(0), draws.at(1));
    EXPECT_NE(draws.at(1), draws.at(2));
}

TEST_F(UnitTest, AModelCanIdleInAWindow) {
    enter();
    Ref<EntityModel> model;
    GamePoolHelper::getInstance()->popUIEntityModel<EntityModel::EntityData>(
        1, rowOf<MonsterRow>(1)->modelId(), UIScene::instance()->object(),
        [&](Ref<EntityModel> popped) { model = popped; });
    EXPECT_EQ(model->center().layer(), toInt(eLayer::UI));
    EXPECT_TRUE(model->isCurMotion(eEntityMotion::Idle));
    // Hands the model back. The dummy made next must be on the default layer, so a model may not
    // keep the UI layer from its time in the window.
    model->Dispose();
    EXPECT_EQ(addDummy({0, 0})->center()->layer(), toInt(eLayer::Default));
}

TEST(SlotMapTest, ANewEntryTakesThePlaceOfTheLastErased) {
    SlotMap<int, int> map;
    for (const int key : {1, 2, 3})
        map.insert(key, key);
    // Erasing 1 and then 2 frees the first and then the second place. Key 4 takes the second, 3 is
    // already there and changes nothing, 5 takes the first and 6 goes to the end, which gives 5,
    // 4, 3, 6.
    map.erase(1);
    map.erase(2);
    for (const int key : {4, 3, 5, 6})
        map.insert(key, key);
    std::vector<int> order;
    map.forEach([&](int value) { order.push_back(value); });
    EXPECT_THAT(order, ElementsAre(5, 4, 3, 6));
}

// Keys that share a home, runs that wrap around the end of the array, and erasures inside runs, against a plain map.
TEST(FlatIndexTest, KeepsWhatAMapWouldThroughInsertionsAndErasures) {
    FlatIndex<std::int64_t> index;
    std::map<std::int64_t, std::uint32_t> expected;
    Random random;
    for (int step = 0; step < 20'000; ++step) {
        // On every third step the key is a multiple of 16, which spreads keys as far as 640 from
        // zero. On the others they stay within 40, so that repeats are frequent.
        const std::int64_t key = random.range(-40, 40) * (step % 3 == 0 ? 16 : 1);
        if (random.range(0, 2) < 1) {
            const auto value = static_cast<std::uint32_t>(step);
            // Inserting a key that is present must return false and keep the old value, as emplace
            // does. Values are step numbers, so an overwritten one shows up later.
            EXPECT_EQ(index.insert(key, value), expected.emplace(key, value).second);
        } else {
            const auto found = expected.find(key);
            const std::optional<std::uint32_t> erased = index.erase(key);
            ASSERT_EQ(erased.has_value(), found != expected.end());
            if (erased) {
                EXPECT_EQ(*erased, found->second);
                expected.erase(found);
            }
        }
        ASSERT_EQ(index.size(), expected.size());
        // Comparing the whole range is slow, so it is done on every 97th step, while the size is
        // compared on each.
        if (step % 97 != 0)
            continue;
        // The probes reach beyond the largest possible key, so keys that were never inserted are
        // looked up as well.
        for (std::int64_t probe = -700; probe <= 700; ++probe) {
            const std::uint32_t* found = index.find(probe);
            const auto inMap = expected.find(probe);
            ASSERT_EQ(found != nullptr, inMap != expected.end()) << probe;
            if (found) {
                EXPECT_EQ(*found, inMap->second);
            }
        }
    }
}

} // namespace

} // namespace Game
