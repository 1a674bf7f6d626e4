#pragma once

#include "engine/core/OrderedSet.h"
#include "game/common/StatEnums.h"
#include "zelnor/value/LocalValue.h"

namespace Game {
using namespace Zelnor;

// What a stat effect is matched against; the base of the battle formulas' simulation record.
struct StatEffectTarget {
    bool isContainSkill(int skillId) const { return skillId == baseSkillId || isContainSkillByTrigger(skillId); }
    bool isContainSkillByTrigger(int skillId) const { return skillIdsByTrigger.contains(skillId); }

    eStatEffectMainObjectType mainObjectType = eStatEffectMainObjectType::None;
    int objectId = 0;
    int baseSkillId = 0;
    OrderedSet<int> skillIdsByTrigger;
};

// One modifier of a stat, from a card or a piece of equipment. An object or skill id of 0 stands for any.
struct StatEffect {
    bool isMatching(const StatEffectTarget& target) const;

    eStatEffectMainObjectType mainObjectType = eStatEffectMainObjectType::None;
    eStatEffectSubObjectType subObjectType = eStatEffectSubObjectType::None;
    int objectId = 0;
    int skillId = 0;
    eStat statType = eStat::None;
    eStatEffectValueType valueType = eStatEffectValueType::None;
    LocalValue value;
};

} // namespace Game
