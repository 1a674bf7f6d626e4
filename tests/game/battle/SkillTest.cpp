/*
 * Checks skills, buffs, triggers, cards and shots by the exact losses and buffs they leave behind.
 * Expected values are computed from the same tables and stats that the game uses, so they follow a
 * change of balance. Skills are cast directly through SkillHelper, or set off by an attack, a
 * trigger or a bullet. Between casts stepUnanswered() keeps the fighters from trading ordinary
 * blows, which would spoil the sums. Table and asset changes come before enter(), as the game
 * starts with them.
 */
#include "engine/core/Random.h"
#include "game/battle/BattleTest.h"
#include "game/skill/BuffManager.h"
#include "game/skill/SkillHelper.h"
#include "game/table/battle/SkillTables.h"

#include <gmock/gmock.h>

namespace Game {

namespace {

using SkillTest = BattleTest;

// Ids of rows in the skill table.
constexpr int whirlwind = 1, sunstrike = 6, riposte = 11, secondWind = 12, battleFury = 13, rallyingCry = 15,
              frostbite = 16, leapingSpark = 203;

void cast(int skillId, Ref<Agent> caster, const UuidSet& targets = {}) {
    SkillHelper::instance().create(skillId, 0, *caster, targets);
}

// The damage of one strike of the skill: with an attack power of 10 and a multiplier of 1.5 it is
// 15. The multiplier comes from the table row, so changes made by cards are not included.
float blowOf(int skillId, Ref<Agent> caster) {
    return caster->stats().attackPower() *
           rowOf<SkillRow>(skillId)->getLastStats().getFloatValue(eStat::AttackMultiplier);
}

int buffOn(Ref<Agent> agent, eStat stat) {
    // Stays 0 if the agent has no buff on this stat, so 0 stands for no buff.
    int percent = 0;
    agent->buffManager().buffStats().tryGet(stat, percent);
    return percent;
}

// Dummies that answer would set off their attacker's own blows.
void stepUnanswered(const std::function<void()>& step, float seconds) {
    // Runs 30 frames for each second, so 2 seconds are 60 frames. The battle is ended anew before
    // each one, because a dummy that has been hit would otherwise start to answer.
    for (int frame = 0; frame < seconds * 30; ++frame) {
        EntityHelper::instance()->endBattle();
        step();
    }
}

TEST_F(SkillTest, EachKindStrikesWhomItShouldAndAsOftenAsItShould) {
    enter();
    const auto run = [&](float seconds) { stepUnanswered([&] { step(); }, seconds); };
    const auto hero = addHero({0, 0});
    std::vector<Ref<Monster>> near;
    near.reserve(5);
    // All five stand on the same spot, so range cannot decide which of them a skill reaches.
    for (int i = 0; i < 5; ++i)
        near.push_back(addDummy({0.5f, 0}));
    const auto far = addDummy({14, 0});
    // Returns the losses of those that were hit and heals everyone, so that each skill is measured
    // from full health.
    const auto takeLosses = [&] {
        std::vector<float> losses;
        for (const auto& monster : near) {
            if (lossOf(monster) > 0)
                losses.push_back(lossOf(monster));
            monster->restoreHealth(false);
        }
        return losses;
    };
    // Pointwise also compares the lengths, so this checks how many were hit as well as how hard.
    const auto each = [](int count, float loss) {
        return testing::Pointwise(testing::FloatNear(0.1f), std::vector(count, loss));
    };

    cast(riposte, hero);
    cast(riposte, hero);
    run(2);
    // Only one of the five is struck, and only once: a second blow would show as another entry or
    // as a double loss.
    EXPECT_THAT(takeLosses(), each(1, blowOf(riposte, hero))) << "the second falls in the cooldown";

    cast(whirlwind, hero);
    run(3);
    // An area skill strikes everyone in reach once per repeat, so with 3 repeats each of the five
    // would lose three blows.
    EXPECT_THAT(takeLosses(), each(5, rowOf<AreaAttackSkillRow>(1)->effectRepeat() * blowOf(whirlwind, hero)));

    cast(leapingSpark, hero, {near[2]->uuid()});
    run(3);
    // The spark starts at the given dummy and leaps on until the chain count is used up, striking
    // each of its victims once.
    EXPECT_THAT(takeLosses(), each(rowOf<SkillRow>(leapingSpark)->getLastStats().getIntValue(eStat::ChainCount),
                                   blowOf(leapingSpark, hero)));
    EXPECT_EQ(lossOf(far), 0);

    hero->stats().setHealth(1);
    // The distant dummy is passed as the target, yet the healing must go to the caster.
    cast(secondWind, hero, {far->uuid()});
    run(2);
    EXPECT_FLOAT_EQ(hero->stats().health(), 1 + rowOf<HealSkillRow>(1)->getHealingHp(hero->getMaxHealth()));
}

TEST_F(SkillTest, BuffsReachTheirSideNeverStackWithThemselvesAndEnd) {
    enter();
    const auto run = [&](float seconds) { stepUnanswered([&] { step(); }, seconds); };
    const auto hero = addHero({0, 0});
    const auto ally = addSoldier(2, {1, 0});
    const auto monster = addDummy({-1, 0});
    const float power = ally->stats().attackPower();
    const auto rally = rowOf<BuffRow>(rowOf<SkillRow>(rallyingCry)->buffId());
    // One buff for the caster alone, one for its side and one against the enemy. Each must show on
    // its own side and be absent from the other.
    for (const int skillId : {battleFury, rallyingCry, frostbite})
        cast(skillId, hero);
    run(1);
    EXPECT_GT(buffOn(hero, eStat::AttackSpeed), 0);
    EXPECT_EQ(buffOn(ally, eStat::AttackSpeed), 0);
    EXPECT_LT(buffOn(monster, eStat::MoveSpeed), 0);
    EXPECT_EQ(buffOn(monster, eStat::AttackPower), 0);
    EXPECT_GT(ally->stats().attackPower(), power);

    cast(rallyingCry, hero);
    // The first cast was a second earlier, so it would have run out half a second ago. With a
    // duration of 10, the recast comes at 1 and this check at 10.5. The buff is still there, so
    // the recast renewed it, and at its single strength, so the two did not add up.
    run(rally->effectDuration() - 0.5f);
    EXPECT_EQ(buffOn(ally, eStat::AttackPower), rally->e_buffStatus().front().percent);
    EXPECT_TRUE(ally->object().getInChildren<PoolParticle>());
    run(1);
    // The renewed buff has now been over for half a second, and both the power and the particles
    // must be gone with it.
    EXPECT_EQ(ally->stats().attackPower(), power);
    EXPECT_FALSE(ally->object().getInChildren<PoolParticle>());
}

// The parameter names an occasion. It is the prefix of two columns in the trigger table as well as
// a name in the list of occasions, so the spelling must agree in both.
struct TriggerTest : BattleTest, testing::WithParamInterface<std::string> {};

TEST_P(TriggerTest, CastsOnItsOwnOccasionAlone) {
    // For "onKill" this sets onKillChance to 100 and onKillSkillId to the rallying cry, so the
    // trigger cannot miss by chance.
    setCell("SkillTrigger", 1, GetParam() + "Chance", "100");
    setCell("SkillTrigger", 1, GetParam() + "SkillId", std::to_string(rallyingCry));
    enter();
    const auto hero = addHero({0, 0});
    // The rallying cry also reaches allies, so a buff on this soldier shows that the trigger
    // fired.
    const auto witness = addSoldier(2, {-3, 0});
    const auto monster = addDummy({1, 0});
    // The order matters: the monster must be alive for the attack and dies in onKill, and the hero
    // dies last.
    const std::pair<std::string, std::function<void()>> occasions[] = {
        {"useSkill", [&] { hero->runSkill(secondWind, nullptr); }},
        {"damageTaken", [&] { hero->setDamage(1, 1, 0); }},
        {"attack",
         [&] {
             hero->addAttackTargetGoal(monster->uuid());
             stepUntil([&] { return lossOf(monster) > 0; });
         }},
        {"onKill", [&] { kill(monster, hero->uuid()); }},
        {"onDeath", [&] { kill(hero); }}};
    for (const auto& [name, happen] : occasions) {
        happen();
        // Every occasion takes place in every run, but only the one under test may leave a buff.
        EXPECT_EQ(buffOn(witness, eStat::AttackPower) > 0, name == GetParam()) << name;
        // Clears the witness, or one buff would count for the occasions that follow.
        witness->buffManager().Dispose();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerTest, testing::Values("attack", "damageTaken", "useSkill", "onKill", "onDeath"));

TEST_F(SkillTest, ACardRaisesATriggersChanceAndASkillsStats) {
    // Makes both cards easy to measure: one gives its trigger a full chance, and the other raises
    // a stat by 100 percent.
    setCell("Card", 307, "value1", "100");
    setCell("Card", 216, "stat1", std::to_string(toInt(eStat::AreaRadius1)));
    setCell("Card", 216, "value1", "100");
    enter();
    const auto hero = addHero({0, 0});
    const auto monster = addDummy({1, 0});
    takeCard(216);
    // The card names only the first area radius, but the second must double along with it.
    EXPECT_FLOAT_EQ(hero->stats().lastSkillStats()->find(whirlwind)->getFloatValue(eStat::AreaRadius2),
                    2 * rowOf<SkillRow>(whirlwind)->getLastStats().getFloatValue(eStat::AreaRadius2));
    takeCard(307);
    hero->addAttackTargetGoal(monster->uuid());
    ASSERT_TRUE(stepUntil([&] { return lossOf(monster) > 0; }));
    // Time for the triggered skill to land without a second ordinary blow, so the loss is one
    // attack plus one sunstrike.
    stepUnanswered([&] { step(); }, 2);
    EXPECT_NEAR(lossOf(monster), hero->stats().attackPower() + blowOf(sunstrike, hero), 0.1f);
}

TEST_F(SkillTest, AShotWithAHitSkillCastsItEvenAfterTheShooterHasGone) {
    enter();
    const auto apprentice = addSoldier(4, {-3, 0});
    const auto target = addDummy({0.5f, 0.5f});
    const auto bystander = addDummy({0.5f, 0.6f});
    // Worked out beforehand, while the shooter and its stats still exist.
    const float blow = blowOf(104, apprentice);
    apprentice->model().as<AgentModel>()->fireBullet(*apprentice, {target->uuid()}, 0);
    // The shooter is removed while its bullet is in flight, so the bullet has to carry what the
    // skill needs.
    entities().addRemoveEntity(apprentice->uuid());
    stepSeconds(2);
    EXPECT_NEAR(lossOf(target), blow, 0.1f);
    // The bystander was not aimed at and loses the same amount, so the damage comes from the skill
    // around the point of impact and the bullet adds none of its own.
    EXPECT_NEAR(lossOf(bystander), blow, 0.1f);
}

// Parts of the markup for a test model: the name of the launcher component, the bullet's component
// and the animation with its clip.
struct Shooter {
    const char* launcher;
    const char* bullet;
    const char* animation;
};

// The three kinds of animation each have an attack clip of one second with its event halfway, and
// differ in the components that play it and in the name of the event.
constexpr const char* skeleton = R"(<TyrannoSkeletonAnimation m_animation="." m_attackEffect="Dust"/>
    <Skeleton><clips><Clip name="Attack" length="1"><Event time="0.5" name="Attack"/></Clip></clips></Skeleton>)";
constexpr const char* stateMachine =
    R"(<TyrannoStateMachineAnimation m_animator="." m_attackEffect="Dust"/><MotionStateAnimator m_animator="."/>
    <Animator><clips><Clip name="Attack" motion="3" length="1" loop="true"><Event time="0.5" name="onAnimationAttackEvent"/></Clip></clips></Animator>)";
constexpr const char* clip = R"(<TowerClipAnimation m_animator="."/>
    <Animator><clips><Clip name="Attack" motion="3" length="1" loop="true"><Event time="0.5" name="onAttackEvent"/></Clip></clips></Animator>)";

struct ShooterTest : BattleTest, testing::WithParamInterface<Shooter> {};

TEST_P(ShooterTest, EachRoundOfItsAttackLandsOneShot) {
    const Shooter shooter = GetParam();
    const std::string dust = R"(<Object name="Dust"><ParticleEmitter sprite="Art/UI/White"/></Object>)";
    // The bullet and the archer's model are replaced before the game starts, so soldier 3 is
    // created with the parts under test.
    writeAsset("Model/Bullet/Arrow.xml", fmt::format("<Object>{}{}</Object>", shooter.bullet, dust));
    writeAsset(
        "Model/Unit/ArcherModel.xml",
        fmt::format(
            R"(<Object><SoldierModel m_animation="." m_bulletLauncher="." m_healthHudParent="."/><{} m_firePoint="."/>{}{}</Object>)",
            shooter.launcher, shooter.animation, dust));
    setCell("SoldierUpgrade", 3001, "attackSpeed", "2");
    enter();
    const auto archer = addSoldier(3, {0, 0});
    const auto monster = addDummy({3, 0});
    archer->addAttackTargetGoal(monster->uuid());
    ASSERT_TRUE(stepUntil([&] { return lossOf(monster) > 0; }));
    // Counted from the first hit. The quarter second keeps the end of the wait clear of the moment
    // at which a shot lands.
    stepSeconds(2.25f);
    // At attack speed 2 a round takes half a second, so 4 more shots follow the first within 2.25
    // seconds. The clip kind keeps to a full second and adds 2. Comparing the pointers is enough,
    // as the parameters are made from these same constants.
    const int shots = shooter.animation == clip ? 3 : 5;
    EXPECT_NEAR(lossOf(monster), shots * archer->stats().attackPower(), 0.1f)
        << "only the clip kind ignores the attack speed";
}

// The launcher's name becomes the name of the test, so it must be unique in this list and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ShooterTest,
                         testing::Values(Shooter{"GamePistolBulletLauncher2D", "<PistolBullet2D/>", skeleton},
                                         Shooter{"GameTentacleBulletLauncher2D", "<GameTentacle2D m_ps='Dust'/>",
                                                 stateMachine},
                                         Shooter{"GameParabolaBulletLauncher2D", "<ParabolaBullet2D/>", clip},
                                         Shooter{"GameAxeBulletLauncher2D", "<Axe2D m_sprite='Dust'/>", skeleton},
                                         Shooter{"GameBowBulletLauncher2D", "<Arrow2D/>", stateMachine}),
                         [](const auto& info) { return info.param.launcher; });

} // namespace

} // namespace Game
