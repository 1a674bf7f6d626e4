/*
 * Parses the shops' rows and draws the general shop's offer by weight. PackageShopTable also keeps
 * a set of unlock values per unlock type, which setUnlockValues fills and getUnlockIds checks
 * before it scans the rows.
 */
#include "game/table/lobby/ShopTables.h"

#include "game/table/WeightedDraw.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

void CurrencyShopRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_orderType, m_orderPrice, m_itemId, m_itemAmount, m_iconId, m_bonus);
}

void GeneralShopRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_weight, m_orderType, m_orderBasePrice, m_itemId, m_itemAmountMinMax);
}

RowPtr<GeneralShopRow> GeneralShopTable::draw() const {
    const int id = drawId(*this, &GeneralShopRow::weight);
    return id != 0 ? getRow(id) : nullptr;
}

void PackageShopRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_nameId, m_thumbnailId, m_iconId, m_orderType, m_orderValue, m_orderLimit, m_unlockType, m_unlockValue);
    // A cell of 2 becomes 7200. The double factor keeps a large cell from overflowing int in the
    // multiplication.
    m_timeLimit = MathHelper::truncateToInt(cells.toInt() * 3600.0);
    // Reads each item column even when it holds no item, so that toBool below gets its own cell.
    for (int i = 0; i < itemColumns; ++i)
        if (const Item item = cells.toIdCount(); item.id > 0)
            m_items.push_back(item);
    m_isNoAds = cells.toBool();
}

std::vector<int> PackageShopTable::getUnlockIds(ePackageShopUnlockType unlockType, int unlockValue) const {
    const auto* values = m_unlockValues.find(unlockType);
    if (!values || !values->contains(unlockValue))
        return {};
    return idsOf(findRows(
        [&](const PackageShopRow& row) { return row.unlockType() == unlockType && row.unlockValue() == unlockValue; }));
}

// Has to run once the rows are loaded and before getUnlockIds, which returns nothing while the
// sets are empty.
void PackageShopTable::setUnlockValues() {
    for (const auto& row : toList())
        m_unlockValues[row->unlockType()].insert(row->unlockValue());
}

void GemSubscriptionRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_immediateGem, m_dailyGem);
}

} // namespace Game
