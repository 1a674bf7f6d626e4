/*
 * Turns a unit's base stats into final ones in two passes. simulate() seeds an empty entry for
 * each skill, lets card, equipment and buff effects add their constants and percents to sums kept
 * per stat, and only then writes those sums over the base values. The sums must be complete before
 * the writing starts, because the constants go in before the percents multiply. The steps share
 * nothing but the Result they are handed by reference; tables and settings are only read.
 */
#include "game/entity/BattleFormulaHelper.h"

#include "game/common/GameHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"
#include "game/table/lobby/ItemTables.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

namespace BattleFormulaHelper {
namespace {

// An id without a row gives an empty list that outlives the call, so callers can loop over the
// reference unchecked.
const std::vector<StatEffect>& effectsOfCard(int cardId) {
    static const std::vector<StatEffect> none;
    const CardTable& cards = tableOf<CardTable>();
    return cards.existRow(cardId) ? cards.getRow(cardId)->statEffects() : none;
}

// Percents add up and don't compound: effects of 10 and 20 make 30, a factor of 1.3 and not 1.32.
void addStatValue(const StatEffect& effect, StatValues& statValues) {
    StatValue& sum = statValues[effect.statType];
    if (effect.valueType == eStatEffectValueType::Value)
        sum.constant += effect.value.toFloat();
    else if (effect.valueType == eStatEffectValueType::Percent)
        sum.percent += effect.value.toInt();
}

void calcStat(const SimulationData& simulData, const StatEffect& effect, Result& result) {
    if (!effect.isMatching(simulData))
        return;
    switch (effect.subObjectType) {
    case eStatEffectSubObjectType::None:
    case eStatEffectSubObjectType::CardProportion: addStatValue(effect, result.normal.statValues); break;
    case eStatEffectSubObjectType::Skill:
        // Only the skills seeded by simulate() are here, so an effect on a skill the unit lacks
        // changes nothing, while a skill id of 0 reaches them all.
        for (auto& [skillId, stat] : result.skill.stats)
            if (effect.skillId == 0 || effect.skillId == skillId)
                addStatValue(effect, stat.statValues);
        break;
    case eStatEffectSubObjectType::SkillTrigger:
        if (effect.skillId > 0)
            result.skillTriggerStats.addChance(effect.statType, effect.skillId, effect.value.toInt());
    }
}

void calcCardStats(const SimulationData& simulData, Result& result) {
    for (const int cardId : simulData.cardIds)
        for (const StatEffect& effect : effectsOfCard(cardId))
            calcStat(simulData, effect, result);
}

void calcEquipmentStats(const SimulationData& simulData, Result& result) {
    for (const auto& item : simulData.equipmentItems)
        if (const auto row =
                item ? tableOf<EquipmentGradeTable>().findRow(item->id(), static_cast<eGrade>(item->grade())) : nullptr)
            for (const StatEffect& effect : row->statEffects())
                calcStat(simulData, effect, result);
}

// Buffs carry percents only and touch the normal stats, not those of the skills.
void caclBuffStats(const SimulationData& simulData, Result& result) {
    for (const auto& [statType, percent] : simulData.buffStats)
        result.normal.statValues[statType].percent += percent;
}

void setLastStat(LocalStats& lastStats, eStat statType, StatValue statValue) {
    using enum LocalValue::eValue;
    const LocalValue* stored = lastStats.getLocalValue(statType);
    const LocalValue::eValue kind = stored ? stored->type() : GameHelper::getStatValueType(statType);
    // A stat that is missing or isn't a number starts from 0, so percents alone leave it at 0.
    const float base = stored && (kind == Int || kind == Float) ? stored->toFloat() : 0;
    // A base of 100 with constants of 20 and percents of 50 gives (100 + 20) x 1.5 = 180.
    const float value = (base + statValue.constant) * (static_cast<float>(statValue.percent) / 100 + 1);
    const bool isExact = kind == Float && GameSettings::instance()->common().getNotTruncationStats().contains(statType);
    lastStats.setStat(statType, isExact ? fmt::to_string(value) : std::to_string(MathHelper::truncateToInt(value)),
                      kind);
}

void setLastStats(const LocalStats& baseStats, Stat& stat) {
    stat.lastStats = baseStats;
    // Stats that no effect touched keep their base value as it was copied, without a conversion.
    for (const auto& [statType, statValue] : stat.statValues) {
        setLastStat(stat.lastStats, statType, statValue);
        if (statType == eStat::AreaRadius1)
            setLastStat(stat.lastStats, eStat::AreaRadius2, statValue);
    }
}

void setNormalLastStats(const SimulationData& simulData, Result& result) {
    setLastStats(simulData.baseStats, result.normal);
}

void setSkillLastStats(SkillStat& skill) {
    for (auto& [skillId, stat] : skill.stats) {
        // A skill starts from the stats of its own row, not from the unit's.
        setLastStats(rowOf<SkillRow>(skillId)->getLastStats(), stat);
        skill.isApplied |= stat.isApplied();
    }
}

} // namespace

Result simulate(const SimulationData& simulData) {
    Result result;
    if (simulData.baseSkillId > 0)
        result.skill.stats.insert(simulData.baseSkillId, {});
    // Seeding comes before the effects, since calcStat() adds to existing skill entries and makes
    // none.
    for (const int skillId : simulData.skillIdsByTrigger)
        if (skillId > 0)
            result.skill.stats.insert(skillId, {});
    calcCardStats(simulData, result);
    calcEquipmentStats(simulData, result);
    caclBuffStats(simulData, result);
    setNormalLastStats(simulData, result);
    setSkillLastStats(result.skill);
    return result;
}

bool isCardMatching(int cardId, const StatEffectTarget& target) {
    return std::ranges::any_of(effectsOfCard(cardId),
                               [&](const StatEffect& effect) { return effect.isMatching(target); });
}

// Wave 1 takes the base time alone; with a base of 10 and a multiple of 5, wave 3 gives 10 + 5 x 2
// = 20.
std::int64_t getResurrectionTime(int wave) {
    const auto& time = GameSettings::instance()->entity().hero.resurrectionTime;
    return time.baseTime + std::int64_t{time.multiple} * (wave - 1);
}

std::int64_t getResurrectionCost(std::int64_t resurrectionTime) {
    return resurrectionTime * GameSettings::instance()->entity().hero.resurrectionCost.multiple;
}

} // namespace BattleFormulaHelper

} // namespace Game
