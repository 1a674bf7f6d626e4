#pragma once

#include "engine/core/Clock.h"
#include "game/common/ItemEnums.h"
#include "zelnor/value/Ranges.h"

namespace Game {
using namespace Zelnor;

class GeneralShopRow;

// One offer of the general shop.
class LocalGeneralShopItem {
public:
    static void describe(Fields<LocalGeneralShopItem>& f);

    // Draws the amount and the price.
    void initialize(const GeneralShopRow& row, fMinMax priceMultiplierMinMax);

    int generalShopId() const { return m_generalShopId; }
    int itemId() const { return m_itemId; }
    int itemCount() const { return m_itemCount; }
    eOrderType orderType() const { return m_orderType; }
    int orderPrice() const { return m_orderPrice; }
    bool isSoldOut() const { return m_isSoldOut; }
    void setSoldOut() { m_isSoldOut = true; }
    // False for an offer of an item that no table has and whose row cannot say which.
    bool checkValid();

private:
    void setOrderPrice(const GeneralShopRow& row, fMinMax priceMultiplierMinMax);

    int m_generalShopId = 0;
    int m_itemId = 0;
    int m_itemCount = 0;
    eOrderType m_orderType = eOrderType::None;
    int m_orderPrice = 0;
    bool m_isSoldOut = false;
};

// Random offers that are renewed after a while, or for gems.
class LocalGeneralShop {
public:
    static void describe(Fields<LocalGeneralShop>& f);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    // Null for an index without an offer.
    std::shared_ptr<LocalGeneralShopItem> getItem(int itemIndex) const;
    // Null, with an error logged, when the item is not on offer.
    std::shared_ptr<LocalGeneralShopItem> findItem(int itemId) const;

    Ticks renewalCoolTime() const { return m_renewalCoolTime; }
    // Renews the offers when their time is up.
    void checkAutoRenwalCoolTime();
    void autoRenewal();
    // Whether offers were replaced since the shop's window last cleared this.
    bool isAutoRenewaled() const { return m_isAutoRenewaled; }
    void setAutoRenewaled(bool isAutoRenewaled) { m_isAutoRenewaled = isAutoRenewaled; }

    int manualRenewalCount() const { return m_manualRenewalCount; }
    void manualRenewal();
    // Leaves out the offers that cannot be sold.
    void checkValid();
    void resetManualRewardCount() { m_manualRenewalCount = 0; }

private:
    void renewal();

    Ticks m_renewalCoolTime = 0;
    int m_manualRenewalCount = 0;
    std::vector<std::shared_ptr<LocalGeneralShopItem>> m_items;
    bool m_isAutoRenewaled = false;
};

} // namespace Game
