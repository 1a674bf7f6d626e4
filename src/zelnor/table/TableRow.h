#pragma once

#include "zelnor/table/TableCells.h"

namespace Zelnor {

// A row stays valid for as long as it is held, also after its table is loaded anew.
template <class R>
using RowPtr = std::shared_ptr<const R>;

// One line of a table. A row class reads its columns after the base has read the id:
//     void parse(TableCells& cells) override {
//         TableRow::parse(cells);
//         cells.read(m_chapterId, m_difficulty, m_monsterIds);
//     }
class TableRow {
public:
    virtual ~TableRow() = default;

    int id() const { return m_id; }
    const std::string& file() const { return m_source->file; }
    int line() const { return m_line; }

    virtual void parse(TableCells& cells) { cells.m_rowId = m_id = cells.toInt(); }

private:
    friend class ITable;

    int m_id = 0;
    int m_line = 0;
    std::shared_ptr<const TableSource> m_source;
};

} // namespace Zelnor
