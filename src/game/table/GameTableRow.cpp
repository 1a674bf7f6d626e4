/*
 * Moves table cells into a bag of stats as text, with the value type that GameHelper gives for
 * each stat.
 */
#include "game/table/GameTableRow.h"

#include "game/common/GameHelper.h"

namespace Game {

void GameTableRow::toStat(LocalStats& stats, eStat statType, TableCells& cells) {
    addStat(stats, statType, cells.toString());
}

void GameTableRow::toStats(LocalStats& stats, std::initializer_list<eStat> statTypes, TableCells& cells) {
    // Each stat takes the next cell, so the list must follow the column order.
    for (const eStat statType : statTypes)
        toStat(stats, statType, cells);
}

void GameTableRow::addStat(LocalStats& stats, eStat statType, std::string_view value) {
    stats.addStat(statType, value, GameHelper::getStatValueType(statType));
}

} // namespace Game
