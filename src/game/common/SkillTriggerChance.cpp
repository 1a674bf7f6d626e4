/*
 * Adds up the chances of skills under each trigger stat and lets callers look them up or walk
 * them; the draw itself is left to isActive.
 */
#include "game/common/SkillTriggerChance.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"

#include <algorithm>

namespace Game {

// The lowest draw is 1, so a sum of 0 or less fails; 30 with 20 added succeeds on draws up to 50.
bool SkillTriggerChance::isActive(int addProbability) const {
    return probability + addProbability >= Engine::service<Engine::Random>().range(1, 101);
}

// The sum is not capped: 60 added twice is stored as 120.
void LocalSkillTriggerStats::addChance(eStat stat, int skillId, int probability) {
    std::vector<SkillTriggerChance>& chances = m_stats[stat];
    const auto found = std::ranges::find(chances, skillId, &SkillTriggerChance::skillId);
    if (found != chances.end())
        found->probability += probability;
    else
        chances.push_back({skillId, probability});
}

void LocalSkillTriggerStats::forEach(eStat stat, const std::function<void(const SkillTriggerChance&)>& callback) const {
    // A copy, because a skill that is cast may have its caster's chances worked out anew.
    if (const auto* chances = m_stats.find(stat))
        std::ranges::for_each(std::vector(*chances), callback);
}

int LocalSkillTriggerStats::getProbability(eStat stat, int skillId) const {
    if (const auto* chances = m_stats.find(stat))
        for (const SkillTriggerChance& chance : *chances)
            if (chance.skillId == skillId)
                return chance.probability;
    return 0;
}

} // namespace Game
