#pragma once

#include "game/common/EntityEnums.h"
#include "game/common/ItemEnums.h"
#include "game/common/OptionEnums.h"
#include "game/common/ProgressEnums.h"
#include "game/common/StageEnums.h"
#include "game/common/StatEnums.h"
#include "game/table/eTable.h"
#include "zelnor/table/Table.h"

// What every family of tables builds on. A row class that only one table holds names that table as its `tableKey`.
namespace Game {
using namespace Zelnor;

template <class R>
using RowList = std::vector<RowPtr<R>>;

// 0 for no row.
template <class R>
int idOf(const RowPtr<R>& row) {
    return row ? row->id() : 0;
}

template <class R>
std::vector<int> idsOf(const RowList<R>& rows) {
    std::vector<int> ids;
    for (const RowPtr<R>& row : rows)
        ids.push_back(row->id());
    return ids;
}

} // namespace Game
