#pragma once

#include "engine/core/OrderedMap.h"
#include "game/common/StatEnums.h"

#include <functional>

namespace Game {

// A skill that a trigger may cast, and its chance in percent.
struct SkillTriggerChance {
    // Draws a number.
    bool isActive(int addProbability) const;

    int skillId = 0;
    int probability = 0;
};

// The chances listed under each trigger stat, in the order they were first added.
class LocalSkillTriggerStats {
public:
    using Chances = Engine::OrderedMap<eStat, std::vector<SkillTriggerChance>>;

    const Chances& e_stats() const { return m_stats; }
    // Chances of the same skill add up.
    void addChance(eStat stat, int skillId, int probability);
    void forEach(eStat stat, const std::function<void(const SkillTriggerChance&)>& callback) const;
    int getProbability(eStat stat, int skillId) const;
    void clear() { m_stats.clear(); }

private:
    Chances m_stats;
};

} // namespace Game
