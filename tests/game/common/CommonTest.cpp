/*
 * Checks the small rules behind stats, stat effects, costs and item grants. The tests build their
 * values by hand and read them back at once, without a battle or a server. In the stat test the
 * order of lines counts, since each change builds on the one before.
 */
#include "game/common/GameHelper.h"
#include "game/common/ItemResults.h"
#include "game/common/LocalStats.h"
#include "game/common/StatEffect.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using CommonTest = Testing::EngineTest;
using enum LocalValue::eValue;

TEST_F(CommonTest, AStatReadSeesEveryKindOfChange) {
    LocalStats stats;
    // A stat that was never set reads as 0. Reading between the changes matters: a value
    // remembered from an earlier read would show as a wrong number.
    EXPECT_EQ(stats.getIntValue(eStat::Health), 0);
    stats.addStat(eStat::Health, "50", Int);
    EXPECT_EQ(stats.getIntValue(eStat::Health), 50);
    stats.addStat(eStat::Health, "100", Int);
    EXPECT_EQ(stats.getIntValue(eStat::Health), 150);

    // The copy is independent: doubling its health to 300 leaves the original at 150.
    LocalStats other = stats;
    other.applyRatio(eStat::Health, 2);
    other.setStat(eStat::AttackSpeed, "1.5", Float);
    EXPECT_EQ(stats.getIntValue(eStat::Health), 150);
    // updateStats replaces the values of stats already held and adds no new ones: health becomes
    // 300, not 450, and attack speed stays out until addStats brings it in.
    stats.updateStats(other);
    EXPECT_EQ(stats.getIntValue(eStat::Health), 300);
    EXPECT_FALSE(stats.hasStat(eStat::AttackSpeed));

    stats.addStats(other);
    EXPECT_EQ(stats.getFloatValue(eStat::AttackSpeed), 1.5f);
    stats.setStat(eStat::AttackSpeed, "0.25", Float);
    EXPECT_EQ(stats.getFloatValue(eStat::AttackSpeed), 0.25f);
    stats.setStats({});
    EXPECT_EQ(stats.getFloatValue(eStat::AttackSpeed), 0);
}

TEST_F(CommonTest, StatEffectsMatchByObjectAndSkill) {
    using Main = eStatEffectMainObjectType;
    using Sub = eStatEffectSubObjectType;
    // For a hero effect a third value of 0 fits, as in case 0, while 3 does not fit the hero's 2.
    // A skill trigger on 11 matches the list given here, and one on 10 does not.
    const StatEffectTarget hero{Main::Hero, 2, 10, {11}};
    const std::pair<StatEffect, bool> cases[] = {
        {{Main::Hero, Sub::None, 0, 0}, true},           {{Main::Tower, Sub::None, 0, 0}, false},
        {{Main::Hero, Sub::None, 0, 10}, false},         {{Main::Hero, Sub::None, 2, 10}, true},
        {{Main::Hero, Sub::None, 3, 0}, false},          {{Main::Hero, Sub::Skill, 0, 0}, true},
        {{Main::Hero, Sub::Skill, 2, 12}, false},        {{Main::Hero, Sub::SkillTrigger, 0, 10}, false},
        {{Main::Hero, Sub::SkillTrigger, 0, 11}, true},  {{Main::None, Sub::None, 0, 0}, false},
        {{Main::None, Sub::Skill, 0, 0}, false},         {{Main::None, Sub::Skill, 0, 11}, true},
        {{Main::None, Sub::Skill, 2, 11}, false},        {{Main::None, Sub::SkillTrigger, 0, 0}, true},
        {{Main::None, Sub::CardProportion, 0, 0}, true},
    };
    // A failure prints the index counted from 0 along the rows, two to a row: case 8 opens the
    // fifth row.
    for (const auto& entry : cases)
        EXPECT_EQ(entry.first.isMatching(hero), entry.second) << "case " << &entry - cases;
}

TEST_F(CommonTest, ReducedCostsTruncateAndStopAtZero) {
    // Half of 7 is 3.5. The expected 4 fits a reduction cut to 3, not a cost cut to 3. A reduction
    // beyond 100 percent gives 0, never a negative cost.
    EXPECT_EQ(GameHelper::calcReductionCost(7, -50), 4);
    EXPECT_EQ(GameHelper::calcReductionCost(100, -150), 0);
}

TEST_F(CommonTest, GrantsOfOneItemShareAResult) {
    const auto gold = LocalItem::create(3, {eItem::Currency, eCurrency::Gold}, 0, 1, 1, 0);
    AddItemResults results;
    results.add(LocalItem::create(1, {eItem::Currency, eCurrency::Mineral}, 0, 1, 1, 0), 1, false);
    // Both grants go into one result: 2 + 3 = 5. It stays new although the second grant is not,
    // and the mineral granted above is missing from the currency items.
    results.add(gold, 2, true);
    results.add(gold, 3, false);
    EXPECT_EQ(results.find(3)->itemAddCount, 5);
    EXPECT_TRUE(results.find(3)->isNew);
    EXPECT_THAT(results.getCurrencyItems(), testing::ElementsAre(std::pair(eCurrency::Gold, gold)));
}

} // namespace

} // namespace Game
