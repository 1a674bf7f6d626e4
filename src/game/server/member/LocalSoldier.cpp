/*
 * Handles soldier levels in two forms: the saved LocalSoldier, bounded by its upgrade table, and
 * the separate LocalSoldierLevel entries, which start at 1 and supply stats for their level.
 */
#include "game/server/member/LocalSoldier.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"

namespace Game {

void LocalSoldier::describe(Fields<LocalSoldier>& f) {
    f("m_level", &LocalSoldier::m_level);
}

void LocalSoldier::checkValid() {
    SavedValues::clamp("soldier level", m_level, 1, getMaxLevel());
}

int LocalSoldier::getMaxLevel() const {
    return tableOf<SoldierUpgradeTable>().getMaxLevel(id());
}

void LocalSoldierLevel::initialize(int id) {
    m_id = id;
    m_level = 1;
}

// A level without a row in the upgrade table gives default stats, as upgrade() on this class has
// no upper bound.
LocalStats LocalSoldierLevel::getStats() const {
    const auto row = tableOf<SoldierUpgradeTable>().findRow(m_id, m_level);
    return row ? row->stats() : LocalStats();
}

void LocalSoldierLevels::set(const std::vector<int>& soldierIds) {
    clear();
    for (const int id : soldierIds)
        m_soldiers.emplace_back().initialize(id);
}

// The pointer leads into the vector, so clear() or set() makes it invalid.
LocalSoldierLevel* LocalSoldierLevels::find(int soldierId) {
    const auto found = std::ranges::find(m_soldiers, soldierId, &LocalSoldierLevel::id);
    return found == m_soldiers.end() ? nullptr : &*found;
}

} // namespace Game
