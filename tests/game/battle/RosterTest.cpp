/*
 * Walks through the ids of the hero, soldier, tower, monster, monster tower and skill tables and
 * puts each row into a short fight. Each row gets a field of its own from onAFreshField(), so
 * nothing is left over from the one before. The checks are loose on purpose: someone gets hurt, a
 * skill goes into its cooldown, a fallen fighter disappears. Exact damage is not compared here, so
 * tables can be rebalanced without touching these tests.
 */
#include "game/battle/BattleTest.h"
#include "game/skill/SkillHelper.h"
#include "game/table/AllTables.h"

namespace Game {
namespace {

// Every row of the game's own tables, in a fight. A model, bullet or effect that is wired wrongly logs an error.
class RosterTest : public BattleTest {
protected:
    // The game starts once per test, and the rows after that only enter the stage again.
    void SetUp() override { enter(); }

    void onAFreshField() {
        enterStage(3);
        beginBattle();
    }
    // Waits for a loss beyond the one at the time of the call, so it can be used repeatedly on the
    // same wounded agent.
    bool getsHurt(Ref<Agent> agent, float seconds = 10) {
        const float before = lossOf(agent);
        return stepUntil([&] { return lossOf(agent) > before; }, seconds);
    }
    bool diesAndGoes(Ref<Agent> agent) {
        // The id is kept because the agent has to be looked up after it has been removed.
        const Uuid uuid = agent->uuid();
        kill(agent);
        return stepUntil([&] { return !findAgent(uuid); }, 10);
    }
};

TEST_F(RosterTest, EveryHeroFightsCastsAndCanBeTransformedInto) {
    for (const int id : tableOf<HeroTable>().getSortIds()) {
        SCOPED_TRACE(id);
        onAFreshField();
        const auto hero = addHero({0, 0});
        const auto dummy = addDummy({1.2f, 0});
        hero->transformation(id);
        // addHero() left the hero standing still, and clearing its goal lets it fight on its own.
        hero->clearGoal();
        EXPECT_TRUE(getsHurt(dummy));
        hero->addSkillGoal();
        // The skill is known to have been cast once its cooldown runs.
        EXPECT_TRUE(stepUntil([&] { return SkillHelper::instance().isCoolTime(hero->uuid(), hero->skillId()); }, 2));
        stepSeconds(3);
        // After three seconds for the skill to play out, the hero must be back at its ordinary
        // attacks.
        EXPECT_TRUE(getsHurt(dummy));
        EXPECT_TRUE(diesAndGoes(hero));
    }
}

TEST_F(RosterTest, EverySoldierFightsAndFalls) {
    for (const int id : tableOf<SoldierTable>().getSortIds()) {
        SCOPED_TRACE(id);
        onAFreshField();
        const auto soldier = addSoldier(id, {0, 0});
        const auto dummy = addDummy({2, 0});
        soldier->clearGoal();
        EXPECT_TRUE(getsHurt(dummy));
        EXPECT_TRUE(diesAndGoes(soldier));
    }
}

TEST_F(RosterTest, EveryTowerShootsInEachOfItsLooks) {
    for (const int id : tableOf<TowerTable>().getSortIds()) {
        onAFreshField();
        const auto tower = deployTower(id);
        const auto dummy = addDummy(Vec2(tower->position()) + Vec2(-3, 0));
        for (int level = 1; level <= tableOf<TowerUpgradeTable>().getMaxLevel(id); ++level) {
            upgradeTower(tower, level);
            // Gives shots from the former level time to land before getsHurt() takes its mark.
            stepSeconds(2);
            EXPECT_TRUE(getsHurt(dummy)) << "tower " << id << " at level " << level;
        }
    }
}

TEST_F(RosterTest, EveryMonsterReachesTheKeepHurtsItAndFalls) {
    for (const int id : tableOf<MonsterTable>().getSortIds()) {
        SCOPED_TRACE(id);
        onAFreshField();
        Ref<Monster> monster;
        entities().spawnMonsters(101, id, 1, 1, [&](Ref<Monster> made) { monster = made; });
        // The walk to the castle is part of the test, hence the long limit of 90 seconds.
        EXPECT_TRUE(getsHurt(entities().getOurCastle(), 90));
        stepSeconds(5);
        EXPECT_TRUE(diesAndGoes(monster));
    }
}

TEST_F(RosterTest, EveryMonsterTowerShoots) {
    for (const int id : tableOf<MonsterTowerTable>().getSortIds()) {
        onAFreshField();
        entities().createMonsterTower(id, site, Vec3(0));
        EXPECT_TRUE(getsHurt(addSoldier(1, {3, 0}))) << id;
    }
}

TEST_F(RosterTest, EverySkillHurtsItsTargetOrHealsItsCaster) {
    for (const int id : tableOf<SkillTable>().getSortIds()) {
        SCOPED_TRACE(id);
        onAFreshField();
        const auto caster = addSoldier(1, {0, 0});
        const auto dummy = addDummy({1, 0});
        // The caster loses half its health first, as healing could not be seen on a full one.
        caster->setDamage(caster->stats().maxHealth() / 2, 1, 0);
        // Compared as a share of the maximum, so that a skill which changes the maximum does not
        // blur the result. From 0.5, a heal has to bring the share below 0.49.
        const float share = lossOf(caster) / caster->stats().maxHealth();
        SkillHelper::instance().create(id, 0, *caster, {});
        stepSeconds(0.3f);
        if (rowOf<SkillRow>(id)->skillAttackType() == eSkillAttackType::Heal)
            EXPECT_LT(lossOf(caster) / caster->stats().maxHealth(), share - 0.01f);
        else
            EXPECT_GT(lossOf(dummy), 0);
        // Lets the rest of the effect run, so that errors logged late still fall within this row.
        stepSeconds(3);
    }
}

} // namespace
} // namespace Game
