#pragma once

#include "engine/core/OrderedMap.h"
#include "game/common/StatEnums.h"

namespace Game {

// The summed percents of a unit's buffs. An entry stays at 0 when its buffs end, which is what restores the stat.
class BuffStats {
public:
    void add(eStat statType, int percent) { m_stats[statType] += percent; }
    void del(eStat statType, int percent) {
        if (int* sum = m_stats.find(statType))
            *sum -= percent;
    }
    bool tryGet(eStat statType, int& percent) const {
        const int* sum = m_stats.find(statType);
        percent = sum ? *sum : 0;
        return sum != nullptr;
    }
    void clear() { m_stats.clear(); }

    int statCount() const { return static_cast<int>(m_stats.size()); }
    auto begin() const { return m_stats.begin(); }
    auto end() const { return m_stats.end(); }

private:
    Engine::OrderedMap<eStat, int> m_stats;
};

} // namespace Game
