#pragma once

#include "game/table/GameTable.h"

namespace Game {

// A hero, tower, soldier, castle or item, as a card or a stat effect shows it.
class ICardObjectRow {
public:
    virtual ~ICardObjectRow() = default;

    virtual int nameId() const = 0;
    virtual int spriteId() const = 0;
};

class ICardObjectTable {
public:
    virtual ~ICardObjectTable() = default;

    virtual int tableId() const = 0;
    virtual int firstRowId() const = 0;
};

template <class R>
class CardObjectTable : public Table<R>, public ICardObjectTable {
public:
    int tableId() const final { return Table<R>::tableId(); }
    int firstRowId() const final { return Table<R>::firstRowId(); }
};

// The units that exactly this stage unlocks, in table order.
template <class R>
RowList<R> unlockedAt(const Table<R>& table, int stageId) {
    return table.findRows([&](const R& row) { return row.unlockStageId() == stageId; });
}

// The units that this stage and those before it unlock, in table order.
template <class R>
std::vector<int> unlockedUpTo(const Table<R>& table, int stageId) {
    return idsOf(table.findRows([&](const R& row) { return row.unlockStageId() <= stageId; }));
}

} // namespace Game
