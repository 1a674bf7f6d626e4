/*
 * Reads the castle's limits and stats from its upgrade table, using the current level as the row
 * id, so an upgrade changes them without anything else being stored.
 */
#include "game/server/member/LocalCastle.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"

namespace Game {

void LocalCastle::describe(Fields<LocalCastle>& f) {
    f("m_health", &LocalCastle::m_health)("m_level", &LocalCastle::m_level);
}

int LocalCastle::getMaxLevel() const {
    return tableOf<CastleUpgradeTable>().maxLevel();
}

void LocalCastle::getCastleStats(const std::function<void(const LocalStats&)>& callback) const {
    // The row passes a pointer, which is handed on as a reference. Callers should use the stats
    // within the callback, as nothing here keeps them longer.
    rowOf<CastleUpgradeRow>(m_level)->getCastleStats([&](const LocalStats* stats) { callback(*stats); });
}

LocalStats LocalCastle::getMinerStats() const {
    return rowOf<CastleUpgradeRow>(m_level)->minerStats();
}

} // namespace Game
