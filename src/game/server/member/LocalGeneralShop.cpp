/*
 * Stocks the shop with randomly drawn offers and replaces them all at once. The automatic and the
 * manual way both end in renewal(), which empties the list and draws new rows. The automatic one
 * also sets the next cool time and may raise the renewed flag, while the manual one raises a
 * counter. An offer copies its amount and price when it is drawn, so both stay fixed until the
 * next renewal.
 */
#include "game/server/member/LocalGeneralShop.h"

#include "game/common/Define.h"
#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/ShopTables.h"
#include "zelnor/common/Logx.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/Saturating.h"

namespace Game {

void LocalGeneralShopItem::describe(Fields<LocalGeneralShopItem>& f) {
    f("m_generalShopId", &LocalGeneralShopItem::m_generalShopId)("m_itemId", &LocalGeneralShopItem::m_itemId);
    f("m_itemCount", &LocalGeneralShopItem::m_itemCount)("m_orderType", &LocalGeneralShopItem::m_orderType);
    f("m_orderPrice", &LocalGeneralShopItem::m_orderPrice)("m_isSoldOut", &LocalGeneralShopItem::m_isSoldOut);
}

void LocalGeneralShop::describe(Fields<LocalGeneralShop>& f) {
    f("m_renewalCoolTime", &LocalGeneralShop::m_renewalCoolTime);
    f("m_manualRenewalCount", &LocalGeneralShop::m_manualRenewalCount)("m_items", &LocalGeneralShop::m_items);
    f("m_isAutoRenewaled", &LocalGeneralShop::m_isAutoRenewaled);
}

void LocalGeneralShopItem::initialize(const GeneralShopRow& row, fMinMax priceMultiplierMinMax) {
    m_generalShopId = row.id();
    m_itemId = row.itemId();
    m_orderType = row.orderType();
    m_itemCount = row.itemAmount();
    // Needs m_itemCount from the line before, as the price is multiplied by it; with the count
    // still 0 the offer would cost nothing.
    setOrderPrice(row, priceMultiplierMinMax);
    m_isSoldOut = false;
}

void LocalGeneralShopItem::setOrderPrice(const GeneralShopRow& row, fMinMax priceMultiplierMinMax) {
    // A base price of 25 for 3 items at a multiplier of 1.5 gives 112.5, which nearbyint takes to
    // the even 112 in the default rounding mode.
    const auto basePrice = static_cast<float>(row.orderBasePrice() * m_itemCount);
    m_orderPrice = static_cast<int>(std::nearbyint(priceMultiplierMinMax.value() * basePrice));
}

bool LocalGeneralShopItem::checkValid() {
    if (tableOf<ItemTable>().existRow(m_itemId))
        return true;
    const auto& rows = tableOf<GeneralShopTable>();
    if (!rows.existRow(m_generalShopId))
        return false;
    // The shop row still tells which item was meant, so the offer is kept; its amount, price and
    // sold-out state stay as they were.
    SavedValues::replace("general shop's item", m_itemId, rows.getRow(m_generalShopId)->itemId());
    return true;
}

void LocalGeneralShop::checkValid() {
    std::erase_if(m_items, [](const auto& item) {
        if (item->checkValid())
            return false;
        SavedValues::tellLeftOut("general shop's item", item->itemId());
        return true;
    });
}

std::shared_ptr<LocalGeneralShopItem> LocalGeneralShop::getItem(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < itemCount() ? m_items[itemIndex] : nullptr;
}

std::shared_ptr<LocalGeneralShopItem> LocalGeneralShop::findItem(int itemId) const {
    const auto found = std::ranges::find(m_items, itemId, &LocalGeneralShopItem::itemId);
    Logx::assertTrue(found != m_items.end(), "Failed LocalGeneralShopItem findItem {0}", itemId);
    return found == m_items.end() ? nullptr : *found;
}

void LocalGeneralShop::checkAutoRenwalCoolTime() {
    if (!TimeHelper::isCoolTime(m_renewalCoolTime))
        autoRenewal();
}

void LocalGeneralShop::autoRenewal() {
    // Must come before the new cool time is set: a cool time of 0 means that the shop was never
    // stocked, and the first stocking does not count as a renewal. A flag that is already raised
    // stays raised.
    m_isAutoRenewaled |= m_renewalCoolTime > 0;
    m_renewalCoolTime =
        TimeHelper::getCoolTime(tableOf<ShopSettingTable>().toIntValue(ShopSettingRow::eType::GeneralShopRenewalTime));
    renewal();
}

void LocalGeneralShop::manualRenewal() {
    // The count stops at the largest int instead of overflowing. The cool time is left alone, so
    // the automatic renewal still comes when it was due.
    m_manualRenewalCount = Zelnor::saturatedSum(m_manualRenewalCount, 1);
    renewal();
}

void LocalGeneralShop::renewal() {
    m_items.clear();
    const fMinMax multiplier =
        rowOf<ShopSettingRow>(ShopSettingRow::eType::GeneralShopItemPriceMultiplierMinMax)->getFMinMax();
    for (int index = 0; index < Define::GENERAL_SHOP_ITEM_COUNT; ++index)
        if (const auto row = tableOf<GeneralShopTable>().draw())
            m_items.emplace_back(std::make_shared<LocalGeneralShopItem>())->initialize(*row, multiplier);
}

} // namespace Game
