/*
 * Fills resource, folder and pool rows from table cells: the base class reads first, then each row
 * takes its own columns in the written order.
 */
#include "game/table/system/ResourceTables.h"

namespace Game {

void ResourceRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_filename, m_pathId, m_poolId);
}

void PathRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_path);
}

void PoolRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_initCount, m_maxCount, m_isUI, m_isAsync, m_reallocateCount, m_isPreload);
}

} // namespace Game
