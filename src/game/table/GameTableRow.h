#pragma once

#include "game/common/LocalStats.h"
#include "game/table/GameTable.h"

namespace Game {

// The base of rows that carry a bag of stats.
class GameTableRow : public TableRow {
protected:
    // Reads one cell into the bag. A second cell of the same stat adds to the first.
    static void toStat(LocalStats& stats, eStat statType, TableCells& cells);
    static void toStats(LocalStats& stats, std::initializer_list<eStat> statTypes, TableCells& cells);
    static void addStat(LocalStats& stats, eStat statType, std::string_view value);
};

} // namespace Game
