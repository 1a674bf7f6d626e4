/*
 * Keeps the towers standing in a battle, found by map point, beside the list of tower ids that may
 * be built. Towers are held by shared pointer, so an upgrade through a found tower shows in the
 * list as well.
 */
#include "game/server/member/LocalTower.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"

namespace Game {

void LocalTower::describe(Fields<LocalTower>& f) {
    f("m_id", &LocalTower::m_id)("m_mapPointId", &LocalTower::m_mapPointId)("m_level", &LocalTower::m_level);
}

void LocalTowers::describe(Fields<LocalTowers>& f) {
    f("m_ownIds", &LocalTowers::m_ownIds)("m_towers", &LocalTowers::m_towers);
}

void LocalTower::initialize(int id, int mapPointId) {
    m_id = id;
    m_mapPointId = mapPointId;
    m_level = 1;
}

// Either row may be missing and then adds nothing; with both missing the result is default stats.
LocalStats LocalTower::getStats() const {
    LocalStats stats;
    if (const auto row = rowOf<TowerRow>(m_id))
        stats.setStats(row->stats());
    if (const auto row = tableOf<TowerUpgradeTable>().findRow(m_id, m_level))
        stats.addStats(row->stats());
    return stats;
}

// An index outside the list sets id to 0, so the caller never keeps an old value.
bool LocalTowers::tryGetOwnId(int index, int& id) const {
    const bool isOwned = index >= 0 && index < ownCount();
    id = isOwned ? m_ownIds[index] : 0;
    return isOwned;
}

std::shared_ptr<LocalTower> LocalTowers::findByMapPointId(int mapPointId) const {
    const auto found = std::ranges::find(m_towers, mapPointId, &LocalTower::mapPointId);
    return found == m_towers.end() ? nullptr : *found;
}

std::shared_ptr<LocalTower> LocalTowers::deploy(int towerId, int mapPointId) {
    m_towers.emplace_back(std::make_shared<LocalTower>())->initialize(towerId, mapPointId);
    return m_towers.back();
}

void LocalTowers::set(const LocalTowers& towers) {
    // The assignment shares the source's towers; the loop then swaps each for a clone, so that
    // upgrading a tower in one list leaves the other alone.
    m_towers = towers.m_towers;
    for (auto& tower : m_towers)
        tower = tower->clone();
}

} // namespace Game
