/*
 * Keeps the package offers in the order they were added, each with its order count, checked flag
 * and expiry tick. Entries come in through addItem(), which refuses an id that is already listed,
 * so a lookup by id has one match at most. An entry works out its expiry when it is initialized
 * and later only compares it with the clock. An entry past its expiry stays in the list until
 * checkExpired() runs, so readers that must not see it use getUnexpiredSortedItems().
 */
#include "game/server/member/LocalPackageShop.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

void LocalPackageShopItem::describe(Fields<LocalPackageShopItem>& f) {
    f("m_packageShopId", &LocalPackageShopItem::m_packageShopId)("m_orderCount", &LocalPackageShopItem::m_orderCount);
    f("m_isChecked", &LocalPackageShopItem::m_isChecked)("m_coolTime", &LocalPackageShopItem::m_coolTime);
}

void LocalPackageShop::describe(Fields<LocalPackageShop>& f) {
    f("m_items", &LocalPackageShop::m_items);
}

void LocalPackageShopItem::initialize(int packageShopId) {
    m_packageShopId = packageShopId;
    m_orderCount = 0;
    m_isChecked = false;
    setCoolTime();
}

// A package with no row or no time limit keeps the m_coolTime it had; for a new entry that is 0,
// which isExpired() takes as never.
void LocalPackageShopItem::setCoolTime() {
    if (const auto row = rowOf<PackageShopRow>(m_packageShopId); row && row->isTimeLimit())
        m_coolTime = TimeHelper::getCoolTime(row->timeLimit());
}

bool LocalPackageShopItem::isExpired() const {
    return m_coolTime != 0 && !TimeHelper::isCoolTime(m_coolTime);
}

void LocalPackageShop::initialize() {
    for (const auto& row : tableOf<PackageShopTable>().toList())
        if (row->isAlwaysOpen())
            addItem(row->id());
}

bool LocalPackageShop::addItem(int packageShopId) {
    if (findItem(packageShopId))
        return false;
    m_items.emplace_back(std::make_shared<LocalPackageShopItem>())->initialize(packageShopId);
    return true;
}

std::shared_ptr<LocalPackageShopItem> LocalPackageShop::findItem(int packageShopId) const {
    const auto found = std::ranges::find(m_items, packageShopId, &LocalPackageShopItem::packageShopId);
    return found == m_items.end() ? nullptr : *found;
}

void LocalPackageShop::removeItem(int packageShopId) {
    // For an unlisted id findItem() gives null, which equals no entry that addItem() made, so
    // nothing is erased.
    std::erase(m_items, findItem(packageShopId));
}

void LocalPackageShop::checkExpired() {
    std::erase_if(m_items, std::mem_fn(&LocalPackageShopItem::isExpired));
}

void LocalPackageShop::checkValid() {
    std::erase_if(m_items, [](const auto& item) {
        if (tableOf<PackageShopTable>().existRow(item->packageShopId()))
            return false;
        SavedValues::tellLeftOut("package", item->packageShopId());
        return true;
    });
}

LocalPackageShop::Items LocalPackageShop::getUnexpiredSortedItems() const {
    // Copied back to front because the sort below is stable and keeps this order among equal
    // expiries. With A, B, C added in turn and expiring at 0, 500, 0, the copy is C, B, A and the
    // result C, A, B.
    Items items(m_items.rbegin(), m_items.rend());
    std::erase_if(items, std::mem_fn(&LocalPackageShopItem::isExpired));
    std::ranges::stable_sort(items, {}, &LocalPackageShopItem::coolTime);
    return items;
}

} // namespace Game
