/*
 * Fills the two zone rows, reading cells in sequence after the base row; a healing cell of 25 is
 * stored as 0.25.
 */
#include "game/table/battle/ZoneTables.h"

namespace Game {

void HealingZoneRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    m_healingPercent = cells.toFloat() * 0.01f;
    cells.read(m_healingRange, m_healingInterval);
}

void ReactiveMonsterSpawnZoneRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_minimumReactiveCount, m_spawnPercentage, m_spawnCoolTime, m_spawnRange, m_respawnCoolTime);
}

} // namespace Game
