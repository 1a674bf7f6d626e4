/*
 * Fills, repairs and resets the saved blocks for items, currencies and shops. The item table
 * decides the type, grade and stacking of what is added, so these functions need the tables
 * loaded. Currencies are items too: a currency type is first turned into its table row, and the
 * row's id is what the list stores.
 */
#include "game/server/data/InventoryDatas.h"

#include "game/settings/DebugSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"

namespace Game {

void LocalItemData::describe(Fields<LocalItemData>& f) {
    f("m_items", &LocalItemData::m_items);
}

void LocalCurrencyData::describe(Fields<LocalCurrencyData>& f) {
    f("m_items", &LocalCurrencyData::m_items);
}

void LocalShopData::describe(Fields<LocalShopData>& f) {
    f("m_drawShop", &LocalShopData::m_drawShop)("m_currencyShop", &LocalShopData::m_currencyShop);
    f("m_generalShop", &LocalShopData::m_generalShop)("m_packageShop", &LocalShopData::m_packageShop);
}

void LocalItemData::initDebug() {
    const DebugSettings* settings = DebugSettings::instance();
    // All three conditions must hold, the settings object being optional.
    if (!settings || !settings->isDebug() || !settings->item().isGetAllEquipment)
        return;
    for (const auto& row : tableOf<ItemTable>().toList())
        if (row->isType(eItem::Equipment))
            add(*row, 1);
}

LocalItems<LocalItem>::AddResult LocalItemData::add(const ItemRow& row, std::int64_t count) {
    return m_items->add(row.id(), row.getType(), count, row.getGrade(), row.isStack());
}

void LocalCurrencyData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    // Each currency that has a table row is added with a count of 0; None stands for no currency
    // and is passed over.
    for (const eCurrency type : enumValues<eCurrency>())
        if (type != eCurrency::None)
            addCurrency(type, 0);
}

// Restores Gold and Gem when they cannot be found by type. If the Gem item is still there with 250
// but under a wrong type, the 250 is read by row id, the item removed, and a new one added with
// the table's type and the same 250.
void LocalCurrencyData::checkValid() {
    for (const eCurrency type : {eCurrency::Gold, eCurrency::Gem}) {
        const auto row = tableOf<ItemTable>().findRow(eItem::Currency, type);
        if (!row || getCurrency(type))
            continue;
        // Its item may still be there under a damaged type.
        const std::int64_t count = m_items.getCount(row->id());
        // The count has to be read before this, and the old item has to go before the new one
        // takes its id.
        m_items.remove(row->id());
        addCurrency(type, count);
    }
}

// Gives null when the table has no row for the type or when nothing was added.
LocalItemPtr LocalCurrencyData::addCurrency(eCurrency type, std::int64_t value) {
    const auto row = tableOf<ItemTable>().findRow(eItem::Currency, type);
    if (!row)
        return nullptr;
    const auto added = m_items.add(row->id(), row->getType(), value, row->getGrade(), row->isStack());
    return added.isEmpty() ? nullptr : added.results.front().item;
}

bool LocalCurrencyData::tryUseCurrency(eCurrency type, std::int64_t value, LocalItemPtr& item) {
    // The caller's item is set even when the use fails, and is null when there is no such
    // currency.
    item = getCurrency(type);
    return item && item->use(value);
}

void LocalShopData::create(LocalDataHelper& helper, std::string name) {
    LocalData::create(helper, std::move(name));
    m_packageShop->initialize();
}

void LocalShopData::checkValid() {
    m_generalShop->checkValid();
    m_packageShop->checkValid();
}

// Touches only the general and currency shops; the draw and package shops keep their state.
void LocalShopData::setDailyReset() {
    m_generalShop->resetManualRewardCount();
    m_currencyShop->resetAdViewCounts();
}

} // namespace Game
