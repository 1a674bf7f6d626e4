#pragma once

#include "game/common/LocalStats.h"
#include "game/common/SkillTriggerChance.h"
#include "game/common/StatEffect.h"
#include "game/entity/EntityTypes.h"
#include "game/skill/BuffStats.h"
#include "zelnor/store/LocalItem.h"

namespace Game {

// How cards, equipment and buffs change a unit's stats: (base + all constants) x (1 + all percents / 100).
namespace BattleFormulaHelper {

struct StatValue {
    int percent = 0;
    float constant = 0;
};

using StatValues = OrderedMap<eStat, StatValue>;

struct Stat {
    bool isApplied() const { return !statValues.empty(); }

    StatValues statValues;
    LocalStats lastStats;
};

struct SkillStat {
    // By skill id.
    OrderedMap<int, Stat> stats;
    bool isApplied = false;
};

struct Result {
    Stat normal;
    SkillStat skill;
    LocalSkillTriggerStats skillTriggerStats;
};

struct SimulationData : StatEffectTarget {
    LocalStats baseStats;
    std::vector<int> cardIds;
    std::vector<std::shared_ptr<LocalItem>> equipmentItems;
    BuffStats buffStats;
};

Result simulate(const SimulationData& simulData);
// Whether any effect of the card concerns the unit.
bool isCardMatching(int cardId, const StatEffectTarget& target);

inline float calcDamage(float attackPower, float defense) {
    return std::max(attackPower - defense, 1.f);
}

// Of a hero that falls in that wave, in seconds.
std::int64_t getResurrectionTime(int wave);
std::int64_t getResurrectionCost(std::int64_t resurrectionTime);

} // namespace BattleFormulaHelper

} // namespace Game
