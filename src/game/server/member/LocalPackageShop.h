#pragma once

#include "engine/core/Clock.h"
#include "engine/reflect/Fields.h"
#include "zelnor/value/Saturating.h"

namespace Game {
using namespace Engine;

// A package that is on offer.
class LocalPackageShopItem {
public:
    static void describe(Fields<LocalPackageShopItem>& f);

    void initialize(int packageShopId);

    int packageShopId() const { return m_packageShopId; }
    int orderCount() const { return m_orderCount; }
    void incOrderCount() { m_orderCount = Zelnor::saturatedSum(m_orderCount, 1); }
    bool isSoldOut(int orderLimit) const { return m_orderCount >= orderLimit; }
    // Whether it was looked at and its bonus paid.
    bool isChecked() const { return m_isChecked; }
    void check() { m_isChecked = true; }
    // When it expires; 0 for never.
    Ticks coolTime() const { return m_coolTime; }
    void setCoolTime();
    bool isExpired() const;

private:
    int m_packageShopId = 0;
    int m_orderCount = 0;
    bool m_isChecked = false;
    Ticks m_coolTime = 0;
};

// The packages unlocked so far, in that order.
class LocalPackageShop {
public:
    using Items = std::vector<std::shared_ptr<LocalPackageShopItem>>;

    static void describe(Fields<LocalPackageShop>& f);

    // Adds the packages that need no unlocking.
    void initialize();

    const Items& e_items() const { return m_items; }
    // False when it is listed already.
    bool addItem(int packageShopId);
    std::shared_ptr<LocalPackageShopItem> findItem(int packageShopId) const;
    void removeItem(int packageShopId);
    // Removes the expired ones.
    void checkExpired();
    // Leaves out the packages that no table has.
    void checkValid();
    // Those without a limit, then by expiry; the newest first among equals.
    Items getUnexpiredSortedItems() const;

private:
    Items m_items;
};

} // namespace Game
