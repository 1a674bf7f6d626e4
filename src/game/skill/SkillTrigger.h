#pragma once

#include "game/common/SkillTriggerChance.h"
#include "game/entity/EntityTypes.h"

namespace Game {

class Agent;
class EntityStats;

// A unit's chances to cast a skill when it attacks, is hurt, uses its skill, kills or dies.
class SkillTrigger {
public:
    // Replaces the chances with those of these rows. The skill ids only ever grow.
    void initialize(const std::vector<int>& skillTriggerIds);
    void run(eStat kind, const Agent& caster, const UuidSet& targetUuids, const EntityStats& stats) const;

    const Engine::OrderedSet<int>& skillIds() const { return m_skillIds; }

private:
    LocalSkillTriggerStats m_stats;
    Engine::OrderedSet<int> m_skillIds;
};

} // namespace Game
