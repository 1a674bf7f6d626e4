/*
 * Holds the player's equipment, currencies and shops as three blocks of saved data, each with its
 * own key. Equipment and the shops sit behind shared pointers, so callers who fetch them work on
 * the block's own objects. The currency list is handed out as const, so entries are added to it
 * only through the block's own methods. Creation, checking and the daily reset come in through the
 * overridden LocalData methods.
 */
#pragma once

#include "game/server/data/eLocalData.h"
#include "game/server/member/LocalGeneralShop.h"
#include "game/server/member/LocalPackageShop.h"
#include "game/server/member/LocalShopCounters.h"
#include "zelnor/store/LocalItems.h"

namespace Game {

class ItemRow;

// Equipment and its fragments.
class LocalItemData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Item;

    static void describe(Fields<LocalItemData>& f);

    // Adds every piece of equipment when the debug settings ask for it.
    void initDebug();

    const std::shared_ptr<LocalItems<LocalItem>>& items() const { return m_items; }
    // With the row's type, grade and way of stacking.
    LocalItems<LocalItem>::AddResult add(const ItemRow& row, std::int64_t count);

private:
    // The getter gives a const reference to this pointer: a caller can change the list through it,
    // but cannot swap it for another.
    std::shared_ptr<LocalItems<LocalItem>> m_items = std::make_shared<LocalItems<LocalItem>>();
};

// An item for each currency. The mineral and energy that count are the battle's, in LocalStage.
class LocalCurrencyData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Currency;

    static void describe(Fields<LocalCurrencyData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;

    const LocalItems<LocalItem>& items() const { return m_items; }
    // A currency is kept as an ordinary item, so the lookup key pairs the Currency item type with
    // the currency itself.
    LocalItemPtr getCurrency(eCurrency type) const { return m_items.find(LocalItem::Type(eItem::Currency, type)); }
    LocalItemPtr addCurrency(eCurrency type, std::int64_t value);
    bool tryUseCurrency(eCurrency type, std::int64_t value, LocalItemPtr& item);

private:
    // Held by value, unlike the equipment's list, so the reference from items() is good only as
    // long as this block lives.
    LocalItems<LocalItem> m_items;
};

class LocalShopData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Shop;

    static void describe(Fields<LocalShopData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;
    void setDailyReset() override;

    const std::shared_ptr<LocalDrawShop>& drawShop() const { return m_drawShop; }
    const std::shared_ptr<LocalCurrencyShop>& currencyShop() const { return m_currencyShop; }
    const std::shared_ptr<LocalGeneralShop>& generalShop() const { return m_generalShop; }
    const std::shared_ptr<LocalPackageShop>& packageShop() const { return m_packageShop; }

private:
    std::shared_ptr<LocalDrawShop> m_drawShop = std::make_shared<LocalDrawShop>();
    std::shared_ptr<LocalCurrencyShop> m_currencyShop = std::make_shared<LocalCurrencyShop>();
    std::shared_ptr<LocalGeneralShop> m_generalShop = std::make_shared<LocalGeneralShop>();
    std::shared_ptr<LocalPackageShop> m_packageShop = std::make_shared<LocalPackageShop>();
};

} // namespace Game
