#pragma once

#include "game/common/LocalStats.h"
#include "game/table/GameTable.h"
#include "zelnor/common/Logx.h"

namespace Game {

// Called at once. The bag is null when there is no such level, and lasts only for the call: copy it to keep it.
using StatsCallback = std::function<void(const LocalStats* stats)>;

class IUpgradeTable {
public:
    virtual ~IUpgradeTable() = default;

    virtual void findStats(int id, int level, const StatsCallback& callback) const = 0;
};

// A table with one row for each unit and level, indexed by both.
template <class R, int (R::*unitIdOf)() const>
class LevelTable : public Table<R> {
public:
    // Null when the unit or the level is absent.
    RowPtr<R> findRow(int unitId, int level) const {
        const Unit* unit = m_units.find(unitId);
        const RowPtr<R>* row = unit ? unit->rows.find(level) : nullptr;
        return row ? *row : nullptr;
    }
    // 0 for an absent unit.
    int getMaxLevel(int unitId) const {
        const Unit* unit = m_units.find(unitId);
        return unit ? unit->maxLevel : 0;
    }
    bool isMaxLevel(int unitId, int level) const { return m_units.contains(unitId) && level >= getMaxLevel(unitId); }

private:
    struct Unit {
        OrderedMap<int, RowPtr<R>> rows;
        int maxLevel = 0;
    };

    void loadDone() final {
        for (const RowPtr<R>& row : this->toList()) {
            Unit& unit = m_units[std::invoke(unitIdOf, row)];
            unit.maxLevel = std::max(unit.maxLevel, row->level());
            if (!unit.rows.insert(row->level(), row))
                Logx::error("{0}:{1}: level {2} is listed twice", row->file(), row->line(), row->level());
        }
    }

    OrderedMap<int, Unit> m_units;
};

} // namespace Game
