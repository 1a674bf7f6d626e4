#pragma once

#include "zelnor/common/IntKey.h"
#include "zelnor/system/Crypto.h"
#include "zelnor/table/TableRow.h"

namespace Zelnor {

// What every table offers, whatever its row class. Table order is the order of the lines.
class ITable {
public:
    using Rows = OrderedMap<int, RowPtr<TableRow>>;

    static constexpr std::string_view extension = ".tsv";

    virtual ~ITable() = default;

    // Reads the asset `filename` + extension: a header line, then a row a line, its cells apart by TABs. Throws an
    // AssetError for a missing file, a key pair that does not fit it, a duplicate id or a missing text cell.
    void load(int tableId, std::string_view filename, const Crypto& crypto);

    int tableId() const { return m_tableId; }
    const TableSource& source() const { return *m_source; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int firstRowId() const { return m_firstRowId; }
    int lastRowId() const { return m_lastRowId; }
    bool existRow(IntKey row) const { return m_rows.contains(row); }
    // Null, with an error logged, when there is none.
    RowPtr<TableRow> getRow(IntKey row) const;
    template <class R>
    RowPtr<R> getRow(IntKey row) const {
        return std::dynamic_pointer_cast<const R>(lookUp(row));
    }
    // The (id, row) pairs in table order.
    const Rows& getEnumerator() const { return m_rows; }

    std::vector<int> getIds() const;
    std::vector<int> getSortIds() const;
    std::vector<int> getReverseIds() const;
    int getRandId() const;

protected:
    // Where a table builds its indexes.
    virtual void loadDone() {}
    RowPtr<TableRow> lookUp(int row) const;

private:
    virtual std::shared_ptr<TableRow> createRow() const = 0;
    virtual void onRowAdded(RowPtr<TableRow> row) = 0;
    void addRow(std::string_view filename, int line, std::vector<std::string_view> cells);

    int m_tableId = 0;
    int m_firstRowId = 0;
    int m_lastRowId = 0;
    Rows m_rows;
    std::shared_ptr<TableSource> m_source = std::make_shared<TableSource>();
};

// A table of T rows. Callbacks and predicates take a `const T&`.
template <class T>
class Table : public ITable {
public:
    using Row = T;

    // Null, with an error logged, when there is none.
    template <class R = T>
    RowPtr<R> getRow(IntKey row) const {
        return ITable::getRow<R>(row);
    }
    RowPtr<T> getLastRow() const { return getRow(lastRowId()); }
    const std::vector<RowPtr<T>>& toList() const { return m_list; }

    template <class Callback>
    void forEach(Callback callback) const {
        for (const RowPtr<T>& row : m_list)
            callback(*row);
    }
    // The first match, or null.
    template <class Predicate>
    RowPtr<T> findRow(Predicate predicate) const {
        for (const RowPtr<T>& row : m_list)
            if (predicate(*row))
                return row;
        return nullptr;
    }
    template <class Predicate>
    std::vector<RowPtr<T>> findRows(Predicate predicate) const {
        std::vector<RowPtr<T>> found;
        for (const RowPtr<T>& row : m_list)
            if (predicate(*row))
                found.push_back(row);
        return found;
    }

    static std::vector<RowPtr<T>> sortIdByAscending(std::vector<RowPtr<T>> rows) {
        std::ranges::stable_sort(rows, {}, &T::id);
        return rows;
    }

private:
    std::shared_ptr<TableRow> createRow() const final { return std::make_shared<T>(); }
    void onRowAdded(RowPtr<TableRow> row) final { m_list.push_back(std::static_pointer_cast<const T>(std::move(row))); }

    std::vector<RowPtr<T>> m_list;
};

} // namespace Zelnor
