/*
 * Turns ids, codes and enum values into display text. The enum overloads of get mostly map a value
 * to a text code and pass it to the code overload, which asks GameTableHelper; values not listed
 * give an empty string. Other functions build phrases for levels, remaining time and missions by
 * filling arguments into a text. getMissionDesc chooses by mission type and leaves stage missions
 * to getClearStageDesc, which has three wordings.
 */
#include "game/text/StringHelper.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/lobby/MissionTables.h"

namespace Game::StringHelper {
namespace {

// The first condition value is a difficulty and the second a stage id. An id of 1 or more names
// that stage and leaves out the required count; otherwise the sentence covers any stage, or any
// stage of one difficulty, and includes the count.
std::string getClearStageDesc(const MissionRow& mission) {
    const auto difficulty = static_cast<eStageDifficulty>(mission.conditionValue01());
    if (const int stageId = mission.conditionValue02(); stageId >= 1) {
        const auto stage = rowOf<StageRow>(stageId);
        // std::max raises a difficulty that sorts below Easy to Easy, because get has no word for
        // None and would leave a gap in the sentence.
        return get("mission_clear_stage", stage ? stage->getName() : "",
                   get(std::max(difficulty, eStageDifficulty::Easy)));
    }
    // None means that any difficulty counts. It is caught here because get would give an empty
    // word for it.
    if (difficulty == eStageDifficulty::None)
        return get("mission_clear_any_stage", mission.attemptsRequired());
    return get("mission_clear_difficulty_stage", get(difficulty), mission.attemptsRequired());
}

} // namespace

std::string get(int id) {
    return GameTableHelper::instance().getString(id);
}

std::string get(std::string_view code) {
    return GameTableHelper::instance().getString(code);
}

// The codes do not follow the enum names by rule: Kr uses language_ko, but Jp uses language_jp, so
// each is written out.
std::string get(eLanguage language) {
    switch (language) {
    case eLanguage::Kr: return get("language_ko");
    case eLanguage::En: return get("language_en");
    case eLanguage::Jp: return get("language_jp");
    case eLanguage::Cn: return get("language_cn");
    case eLanguage::Tw: return get("language_tw");
    case eLanguage::Vn: return get("language_vn");
    case eLanguage::Th: return get("language_th");
    case eLanguage::Ru: return get("language_ru");
    case eLanguage::Id: return get("language_id");
    case eLanguage::Es: return get("language_es");
    case eLanguage::Pt: return get("language_pt");
    case eLanguage::De: return get("language_de");
    case eLanguage::Tr: return get("language_tr");
    case eLanguage::Hi: return get("language_hi");
    case eLanguage::Fr: return get("language_fr");
    case eLanguage::My: return get("language_my");
    case eLanguage::It: return get("language_it");
    default: return "";
    }
}

std::string get(eCurrency currency) {
    switch (currency) {
    case eCurrency::Mineral: return get("mineral");
    case eCurrency::Energy: return get("energy");
    case eCurrency::Gold: return get("gold");
    case eCurrency::Gem: return get("gem");
    default: return "";
    }
}

std::string get(eStatEffectMainObjectType type) {
    switch (type) {
    case eStatEffectMainObjectType::Hero: return get("hero");
    case eStatEffectMainObjectType::Tower: return get("tower");
    case eStatEffectMainObjectType::Soldier: return get("soldier");
    case eStatEffectMainObjectType::Currency: return get("currency");
    case eStatEffectMainObjectType::Castle: return get("castle");
    default: return "";
    }
}

// Only Skill has a word; a caller that puts this into a sentence has to expect an empty text for
// the others.
std::string get(eStatEffectSubObjectType type) {
    return type == eStatEffectSubObjectType::Skill ? get("skill") : "";
}

std::string get(eAttackType type) {
    switch (type) {
    case eAttackType::Melee: return get("melee");
    case eAttackType::Ranged: return get("ranged");
    default: return "";
    }
}

std::string get(eTowerAttackType type) {
    switch (type) {
    case eTowerAttackType::Normal: return get("normal");
    case eTowerAttackType::Special: return get("special");
    default: return "";
    }
}

std::string get(eEntity type) {
    switch (type) {
    // Both castles share a word, so the text does not tell whose castle it is.
    case eEntity::OurCastle:
    case eEntity::MonsterCastle: return get("castle");
    case eEntity::Hero: return get("hero");
    case eEntity::Tower: return get("tower");
    case eEntity::Miner: return get("miner");
    case eEntity::Soldier: return get("soldier");
    default: return "";
    }
}

std::string get(eGrade grade) {
    switch (grade) {
    case eGrade::Normal: return get("normal");
    case eGrade::Magic: return get("magic");
    case eGrade::Rare: return get("rare");
    case eGrade::Legendary: return get("legendary");
    case eGrade::Mythic: return get("mythic");
    default: return "";
    }
}

std::string get(eStageDifficulty difficulty) {
    switch (difficulty) {
    case eStageDifficulty::Easy: return get("difficulty_easy");
    case eStageDifficulty::Normal: return get("difficulty_normal");
    case eStageDifficulty::Hard: return get("difficulty_hard");
    default: return "";
    }
}

// isMaxHealth changes the word for Health alone; the stat effect sentences pass true and so use
// max_health.
std::string get(eStat statType, bool isMaxHealth) {
    switch (statType) {
    case eStat::Health: return get(isMaxHealth ? "max_health" : "health");
    case eStat::Defense: return get("defense_power");
    case eStat::Evade: return get("evade");
    case eStat::AttackPower: return get("attack_power");
    case eStat::AttackSpeed: return get("attack_speed");
    case eStat::MoveSpeed: return get("move_speed");
    case eStat::RangedAttackTargetCount: return get("target_count");
    case eStat::AttackRange: return get("attack_range");
    case eStat::SummonCount: return get("summon_number");
    case eStat::AttackCount: return get("attack_count");
    case eStat::AttackMultiplier: return get("attack_power_multiplier");
    case eStat::SkillCooldown: return get("skill_cooldown");
    // Both radii share one word, so the name alone does not tell them apart.
    case eStat::AreaRadius1:
    case eStat::AreaRadius2: return get("area_range");
    case eStat::MinerCount: return get("miner_count");
    case eStat::EnergyPerSecond: return get("energy_recovery_speed");
    case eStat::OneMiningMineral: return get("mining_amount");
    case eStat::AttackChance: return get("attack_chance");
    case eStat::DamageTakenChance: return get("damage_taken_chance");
    case eStat::UseSkillChance: return get("use_skill_chance");
    case eStat::OnKillChance: return get("kill_chance");
    case eStat::OnDeathChance: return get("death_chance");
    case eStat::UpgradeCostReduction: return get("upgrade_cost_reduction");
    case eStat::MineralCount: return get("mineral_count");
    case eStat::EnemySearchRange: return get("enemy_search_range");
    case eStat::MineSpeed: return get("mine_speed");
    case eStat::CastleHealthMultiplier: return get("castle_health_multiplier");
    case eStat::TowerHealthMultiplier: return get("tower_health_multiplier");
    // These two are fixed words rather than codes, so they read the same in every language.
    case eStat::ChainCount: return "ChainCount";
    case eStat::Transform: return "Transform";
    default: return "";
    }
}

// Covers fewer stats than get: SkillCooldown, for one, has a name there but gives an empty text
// here.
std::string getStatAbbreviation(eStat statType) {
    switch (statType) {
    case eStat::Health: return get("hp");
    case eStat::Defense: return get("def");
    case eStat::Evade: return get("ev");
    case eStat::AttackPower: return get("atk");
    case eStat::AttackSpeed: return get("as");
    case eStat::MinerCount: return get("miner");
    case eStat::MineSpeed: return get("mspd");
    default: return "";
    }
}

// toString makes text of the number, which selects the overload below rather than this one again.
std::string toLevel(int level) {
    return toLevel(toString(level));
}

std::string toLevel(std::string_view level) {
    return get("level_value", level);
}

// Shows two neighbouring units and drops the smaller ones: 1 day, 2 hours and 30 minutes use
// day_hour with 1 and 2. The time has to come already split into units, as nothing is carried
// over: 90 minutes with 0 hours stay 90 minutes.
std::string toLeftTime(int d, int h, int m, int s) {
    if (d > 0)
        return get("day_hour", d, h);
    if (h > 0)
        return get("hour_minute", h, m);
    // Below a minute only the bare number of seconds is left, so 45 gives "45", with no text from
    // the table.
    return m > 0 ? get("minute_second", m, s) : toString(s);
}

std::string getMissionDesc(const MissionRow& missionRow) {
    const int required = missionRow.attemptsRequired();
    switch (missionRow.missionType()) {
    case eMission::Login: return get("mission_login", required);
    case eMission::ClearStage: return getClearStageDesc(missionRow);
    case eMission::Draw: return get("mission_draw", required);
    // Gold and gem missions share one sentence, with the currency's name put in before the amount.
    case eMission::GoldConsumption: return get("mission_currency_consumption", get(eCurrency::Gold), required);
    case eMission::GemConsumption: return get("mission_currency_consumption", get(eCurrency::Gem), required);
    case eMission::ConstructionTower: return get("mission_construction_tower", required);
    case eMission::SpawnSoldier: return get("mission_spawn_soldier", required);
    case eMission::UseHeroSkill: return get("mission_use_hero_skill", required);
    case eMission::ClearDailyMission: return get("mission_clear_daily_mission", required);
    case eMission::AccountLevelAchievement: return get("mission_account_level_achievement", required);
    // An unlisted type gives an empty description, so a new mission type needs a case here.
    default: return "";
    }
}

} // namespace Game::StringHelper
