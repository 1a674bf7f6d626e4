/*
 * Collects the skill chances from a unit's trigger rows by kind, then tests those of one kind when
 * run is called and casts through SkillHelper.
 */
#include "game/skill/SkillTrigger.h"

#include "game/entity/Agent.h"
#include "game/skill/SkillHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"

namespace Game {

void SkillTrigger::initialize(const std::vector<int>& skillTriggerIds) {
    m_stats.clear();
    for (const int id : skillTriggerIds) {
        // Id 0 is skipped before the lookup, because rowOf logs an error for a missing row.
        const auto row = id != 0 ? rowOf<SkillTriggerRow>(id) : nullptr;
        if (!row)
            continue;
        for (const auto& [kind, chance] : row->skillTriggerChances()) {
            m_stats.addChance(kind, chance.skillId, chance.probability);
            m_skillIds.insert(chance.skillId);
        }
    }
}

void SkillTrigger::run(eStat kind, const Agent& caster, const UuidSet& targetUuids, const EntityStats& stats) const {
    const auto* chances = m_stats.e_stats().find(kind);
    if (!chances)
        return;
    // Each chance is tested by itself, so one call can cast several skills.
    for (const SkillTriggerChance& chance : *chances)
        if (chance.isActive(stats.getSkillTriggerProbability(kind, chance.skillId)))
            SkillHelper::instance().create(chance.skillId, caster.getSkillEffectIndex(), caster, targetUuids);
}

} // namespace Game
