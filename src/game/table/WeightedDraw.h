#pragma once

#include "game/table/GameTable.h"
#include "zelnor/value/ProbabilityHelper.h"

namespace Game {

// The id of a row drawn by weight; 0 when nothing can be drawn.
template <class R, class Weight>
int drawId(const Table<R>& table, Weight weight) {
    ProbabilityHelper::Selector selector;
    table.forEach([&](const R& row) { selector.add(row.id(), static_cast<float>(std::invoke(weight, row))); });
    return selector.selectId();
}

} // namespace Game
