#pragma once

#include "game/common/StatEffect.h"
#include "game/table/GameTable.h"

namespace Game {

// The base of rows that carry stat effects: cards and the grades of equipment.
class StatEffectRow : public TableRow {
public:
    const std::vector<StatEffect>& statEffects() const { return m_statEffects; }
    int statEffectCount() const { return static_cast<int>(m_statEffects.size()); }
    const StatEffect& getStatEffect(int index) const { return m_statEffects.at(index); }
    bool isContainMainObjectType(eStatEffectMainObjectType type) const;
    bool isContainSubObjectType(eStatEffectSubObjectType type) const;
    // A line for each effect.
    std::string getDescription() const;

protected:
    // Reads `count` groups of seven cells, and drops those without a stat.
    void parseStatEffects(TableCells& cells, int count);

private:
    std::vector<StatEffect> m_statEffects;
};

} // namespace Game
