/*
 * Builds the sentences that describe stat effects. getDescription first works out the stat's name,
 * the signed value and the name of the affected object, then picks a text code by sub-object type
 * or by stat and fills in the parts it needs. Chance stats go through getChanceDescription, which
 * also names the triggered skill. Names come from table rows, and a row that is not found gives an
 * empty name.
 */
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/SkillTables.h"
#include "game/text/StringHelper.h"

namespace Game::StringHelper {
namespace {

template <class Row>
std::string nameOf(const std::shared_ptr<const Row>& row) {
    return row ? get(row->nameId()) : "";
}

// A value above zero gets a plus sign, so 5 on a percent stat becomes "+5%". The percent sign
// follows from the effect's value type or from the stat itself, so Evade shows it with other value
// types too.
std::string getValueText(const StatEffect& effect) {
    const bool isPercent = effect.valueType == eStatEffectValueType::Percent || isPercentStat(effect.statType);
    return (effect.value.toFloat() > 0 ? "+" : "") + effect.value.value() + (isPercent ? "%" : "");
}

} // namespace

// The chance stats are tested as a range, so this depends on the order of eStat: a stat placed
// between AttackChance and OnDeathChance counts as a percentage.
bool isPercentStat(eStat statType) {
    return statType == eStat::Evade || (eStat::AttackChance <= statType && statType <= eStat::OnDeathChance);
}

// Goes from the specific name to the general one: the skill, the card object, then the word for
// the main type. An id of 0 falls through to the general word, but an id above 0 without a row
// ends in an empty name.
std::string getObjectName(eStatEffectMainObjectType mainObjectType, eStatEffectSubObjectType subObjectType,
                          int objectId, int skillId) {
    using enum eStatEffectSubObjectType;
    if (subObjectType == Skill && skillId > 0)
        return nameOf(rowOf<SkillRow>(skillId));
    if ((subObjectType == None || subObjectType == SkillTrigger) && objectId > 0)
        return nameOf(GameTableHelper::instance().getCardObjectRow(mainObjectType, objectId));
    return get(mainObjectType);
}

std::string getDescription(const StatEffect& effect) {
    const std::string stat = get(effect.statType, true);
    const std::string value = getValueText(effect);
    const std::string object =
        getObjectName(effect.mainObjectType, effect.subObjectType, effect.objectId, effect.skillId);
    // Tested before the stat, so a card proportion effect gets this sentence whatever its stat.
    if (effect.subObjectType == eStatEffectSubObjectType::CardProportion)
        return get("se_desc_card_proportion", object, stat, value);

    const auto chance = [&](std::string_view code) { return getChanceDescription(effect, object, value, code); };
    switch (effect.statType) {
    case eStat::Health:
    case eStat::Defense:
    case eStat::Evade:
    case eStat::AttackPower:
    case eStat::AttackSpeed:
    case eStat::MoveSpeed: return get("se_desc_ability", object, stat, value);
    case eStat::RangedAttackTargetCount: return get("se_desc_ranged_attack_target_count", object, stat, value);
    case eStat::AttackRange: return get("se_desc_attack_range", object, value);
    case eStat::SummonCount: return get("se_desc_summon_count", object, value);
    case eStat::AttackCount: return get("se_desc_attack_count", object, value);
    case eStat::AttackMultiplier: return get("se_desc_attack_multiplier", object, value);
    case eStat::SkillCooldown: return get("se_desc_skill_cooldown", object, value);
    case eStat::AreaRadius1: return get("se_desc_skill_area_range", object, value);
    case eStat::ChainCount: return get("se_desc_chain_count", object, value);
    case eStat::MinerCount: return get("se_desc_miner_count", value);
    case eStat::EnergyPerSecond: return get("se_desc_energy_per_second", value);
    case eStat::OneMiningMineral: return get("se_desc_one_mining_mineral", value);
    // The value is a hero id here, not an amount.
    case eStat::Transform: return get("se_desc_transform", nameOf(rowOf<HeroRow>(effect.value.toInt())));
    // The object id is a tower row, and the value goes in as a plain integer, without the sign
    // that getValueText adds.
    case eStat::FreeTowerConstruction:
        return get("se_desc_free_tower_construction", nameOf(rowOf<TowerRow>(effect.objectId)), effect.value.toInt());
    case eStat::AttackChance: return chance(stringCode("se_desc_attack_chance"));
    case eStat::DamageTakenChance: return chance(stringCode("se_desc_damage_taken_chance"));
    case eStat::UseSkillChance: return chance(stringCode("se_desc_use_skill_chance"));
    case eStat::OnKillChance: return chance(stringCode("se_desc_kill_chance"));
    case eStat::OnDeathChance: return chance(stringCode("se_desc_death_chance"));
    case eStat::OrderCostReduction: return get("se_desc_order_cost_reduction", object, value);
    case eStat::UpgradeCostReduction: return get("se_desc_upgrade_cost_reduction", object, value);
    case eStat::MineralCount: return get("se_desc_mineral_count", value);
    default: return formatText("Failed find type {0}", effect.statType);
    }
}

std::string getDescription(const std::vector<StatEffect>& effects) {
    std::string text;
    // Each description ends with a newline, the last one too.
    for (const StatEffect& effect : effects)
        text += getDescription(effect) + '\n';
    return text;
}

std::string getChanceDescription(const StatEffect& effect, std::string_view objectName, std::string_view value,
                                 std::string_view code) {
    if (effect.subObjectType == eStatEffectSubObjectType::SkillTrigger)
        return get(code, objectName, nameOf(rowOf<SkillRow>(effect.skillId)), value);
    // Other sub-object types give an empty text, which the list version of getDescription turns
    // into a blank line.
    Logx::error("Invalid getChanceDescription subObjectType, subObjectType is {0}", effect.subObjectType);
    return "";
}

std::string getHeroSkillName(const StatEffect& effect, int heroId) {
    int skillId = effect.skillId;
    // The effect's own skill wins; the hero's skill stands in when the effect has none.
    if (skillId <= 0) {
        const auto hero = heroId > 0 ? rowOf<HeroRow>(heroId) : nullptr;
        skillId = hero ? hero->skillId() : 0;
    }
    Logx::assertTrue(skillId != 0, "Failed eStat.AttackMultiplier  getDescription, skillId is zero");
    return skillId != 0 ? nameOf(rowOf<SkillRow>(skillId)) : "";
}

} // namespace Game::StringHelper
