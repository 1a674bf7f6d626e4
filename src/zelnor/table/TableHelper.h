#pragma once

#include "zelnor/common/PlainSingleton.h"
#include "zelnor/table/Table.h"

namespace Zelnor {

// Tables by key. Whatever takes a key throws when no table has it.
class TableRegistry {
public:
    virtual ~TableRegistry() = default;

    // May be called again: new tables and rows then replace the old ones.
    virtual void initialize(const Crypto& crypto) { load(crypto); }
    // An override calls this, then loadTable for each of its tables.
    virtual void load(const Crypto& /*crypto*/) { clear(); }
    template <class B>
    void loadTable(IntKey key, std::string_view filename, const Crypto& crypto) {
        add(key, std::make_shared<B>(), filename, crypto);
    }
    void clear() { m_tables.clear(); }

    int tableCount() const { return static_cast<int>(m_tables.size()); }
    // Null when the table is of another class. B may be an interface.
    template <class B = ITable>
    std::shared_ptr<const B> getTable(IntKey key) const {
        return std::dynamic_pointer_cast<const B>(table(key));
    }
    // Null, with an error logged, when there is no such row.
    template <class R>
    RowPtr<R> getRow(IntKey key, IntKey row) const {
        return std::dynamic_pointer_cast<const R>(tableOfRow(key, row).getRow(row));
    }
    bool existRow(IntKey key, IntKey row) const { return tableOfRow(key, row).existRow(row); }
    int getRowCount(IntKey key) const { return table(key)->rowCount(); }
    const ITable::Rows& getRowEnumerator(IntKey key) const { return table(key)->getEnumerator(); }

private:
    void add(int key, std::shared_ptr<ITable> table, std::string_view filename, const Crypto& crypto);
    const std::shared_ptr<ITable>& table(int key) const;
    const ITable& tableOfRow(int key, int row) const;

    OrderedMap<int, std::shared_ptr<ITable>> m_tables;
};

// The base of the game's one registry, reached as T::instance().
template <class T>
class TableHelper : public TableRegistry, public PlainSingleton<T> {};

} // namespace Zelnor
