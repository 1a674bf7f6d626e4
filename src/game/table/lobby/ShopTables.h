#pragma once

#include "game/table/GameTable.h"

namespace Game {

// An offer of the gold shop or of the gem shop.
class CurrencyShopRow : public TableRow {
public:
    void parse(TableCells& cells) override;

    eOrderType orderType() const { return m_orderType; }
    int orderPrice() const { return m_orderPrice; }
    int itemId() const { return m_itemId; }
    int itemAmount() const { return m_itemAmount; }
    int iconId() const { return m_iconId; }
    int bonus() const { return m_bonus; }

    bool isAd() const { return m_orderType == eOrderType::Ad; }

private:
    eOrderType m_orderType{};
    int m_orderPrice = 0;
    int m_itemId = 0;
    int m_itemAmount = 0;
    int m_iconId = 0;
    int m_bonus = 0;
};

class CurrencyShopTable : public Table<CurrencyShopRow> {};

// An offer that a renewal of the general shop may draw.
class GeneralShopRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::GeneralShop;

    void parse(TableCells& cells) override;

    int weight() const { return m_weight; }
    eOrderType orderType() const { return m_orderType; }
    int orderBasePrice() const { return m_orderBasePrice; }
    int itemId() const { return m_itemId; }
    iMinMax itemAmountMinMax() const { return m_itemAmountMinMax; }

    // Drawn anew at every read.
    int itemAmount() const { return m_itemAmountMinMax.value(); }

private:
    int m_weight = 0;
    eOrderType m_orderType{};
    int m_orderBasePrice = 0;
    int m_itemId = 0;
    iMinMax m_itemAmountMinMax;
};

class GeneralShopTable : public Table<GeneralShopRow> {
public:
    // Null when nothing can be drawn.
    RowPtr<GeneralShopRow> draw() const;
};

// A bundle of items that a stage or an item puts on offer. The time limit is written in hours and kept in seconds.
class PackageShopRow : public TableRow {
public:
    using Item = IdCount;

    static constexpr eTable tableKey = eTable::PackageShop;

    void parse(TableCells& cells) override;

    int nameId() const { return m_nameId; }
    int thumbnailId() const { return m_thumbnailId; }
    int iconId() const { return m_iconId; }
    eOrderType orderType() const { return m_orderType; }
    int orderValue() const { return m_orderValue; }
    int orderLimit() const { return m_orderLimit; }
    ePackageShopUnlockType unlockType() const { return m_unlockType; }
    int unlockValue() const { return m_unlockValue; }
    int timeLimit() const { return m_timeLimit; }
    const std::vector<Item>& items() const { return m_items; }
    // The package that takes the adverts away.
    bool isNoAds() const { return m_isNoAds; }

    bool isAlwaysOpen() const { return m_unlockType == ePackageShopUnlockType::None; }
    bool isTimeLimit() const { return m_timeLimit > 0; }
    int getUnlockStageId() const { return m_unlockType == ePackageShopUnlockType::Stage ? m_unlockValue : 0; }

private:
    static constexpr int itemColumns = 5;

    int m_nameId = 0;
    int m_thumbnailId = 0;
    int m_iconId = 0;
    eOrderType m_orderType{};
    int m_orderValue = 0;
    int m_orderLimit = 0;
    ePackageShopUnlockType m_unlockType{};
    int m_unlockValue = 0;
    int m_timeLimit = 0;
    std::vector<Item> m_items;
    bool m_isNoAds = false;
};

class PackageShopTable : public Table<PackageShopRow> {
public:
    // The packages that this stage or item unlocks, in table order.
    std::vector<int> getUnlockIds(ePackageShopUnlockType unlockType, int unlockValue) const;

private:
    void loadDone() override { setUnlockValues(); }
    void setUnlockValues();

    OrderedMap<ePackageShopUnlockType, OrderedSet<int>> m_unlockValues;
};

// The gems of the subscription. Only row 1 is read.
class GemSubscriptionRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::GemSubscription;

    void parse(TableCells& cells) override;

    int immediateGame() const { return m_immediateGem; }
    int dailyGem() const { return m_dailyGem; }

private:
    int m_immediateGem = 0;
    int m_dailyGem = 0;
};

class GemSubscriptionTable : public Table<GemSubscriptionRow> {};

} // namespace Game
