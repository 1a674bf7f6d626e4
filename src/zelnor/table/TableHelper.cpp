#include "zelnor/table/TableHelper.h"

#include "zelnor/common/Logx.h"

namespace Zelnor {

void TableRegistry::add(int key, std::shared_ptr<ITable> table, std::string_view filename, const Crypto& crypto) {
    Logx::assertTrue(key >= 0, "Invalid key {0}", key);
    Logx::assertTrue(!filename.empty(), "Invalid filename");
    if (m_tables.contains(key)) {
        Logx::error("{0} ame key has already been added {1}", filename, key);
        fail("table key {} is taken", key);
    }
    table->load(key, filename, crypto);
    m_tables.insert(key, std::move(table));
}

const std::shared_ptr<ITable>& TableRegistry::table(int key) const {
    Logx::assertTrue(key >= 0, "Invalid key {0}", key);
    const auto* found = m_tables.find(key);
    if (!found)
        throw std::out_of_range(formatText("Failed getTable(), {0} is not found", key));
    return *found;
}

const ITable& TableRegistry::tableOfRow(int key, int row) const {
    Logx::assertTrue(key >= 0, "invalid key {0}", key);
    Logx::assertTrue(row >= 1, "invalid row {0}", row);
    return *table(key);
}

} // namespace Zelnor
