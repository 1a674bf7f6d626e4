/*
 * Declares a shop tab that lists currency offers and the cell that shows and buys one of them. The
 * shop type is passed down from tab to list to cell, and with the cell's own shop id it identifies
 * the table row. A cell holds two layouts, one with a price and one for an ad, and shows the one
 * its row calls for.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "game/ui/lobby/shop/UIShopWindow.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

class CurrencyShopRow;
struct Res_BuyCurrencyShopItem;

// An offer of gold or gems: bought with the other, or a gift that can be taken a few times a day.
class UIShopCurrencyScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        eShop shopType = eShop::Gold;
        int shopId = 0;
    };
    struct Info {
        static void describe(Fields<Info>& f);
        // Fills the parts both layouts share, so it serves Normal and Ad alike. It does not touch
        // rootObject; the cell switches that itself.
        void show(const CurrencyShopRow& row) const;

        Ref<Object> rootObject;
        Ref<Image> itemIcon;
        Ref<Label> itemAmount;
    };
    struct Normal : Info {
        static void describe(Fields<Normal>& f);
        void showPrice(const CurrencyShopRow& row) const;

        Ref<Image> bg;
        Ref<Image> orderIcon;
        Ref<Label> orderPrice;
        Ref<Object> bonusBg;
        Ref<Label> bonus;
    };
    struct Ad : Info {
        static void describe(Fields<Ad>& f) { f("dailyLimit", &Ad::dailyLimit); }

        Ref<Label> dailyLimit;
    };

    static void describe(Fields<UIShopCurrencyScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onClick() override;

private:
    void setDailyLimit(int count, bool isPlayStampMotion);
    void requestBuy();
    // Called only after a successful answer.
    void onBought(const Res_BuyCurrencyShopItem& res);

    Normal m_normalInfo;
    Ad m_adInfo;
    eShop m_shopType = eShop::Gold;
    int m_shopId = 0;
    // Set by setDailyLimit, which is reached only for ad offers, so it does not block an offer
    // with a price.
    bool m_isSoldOut = false;
};

class UIShopCurrencyScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        eShop shopType = eShop::Gold;
    };

    void initialize(const BaseData& data) override;
};

// The gold tab and the gem tab.
class UIShopCurrency : public UIShopContent {
public:
    static void describe(Fields<UIShopCurrency>& f) { f("m_scrollView", &UIShopCurrency::m_scrollView); }

private:
    void initialize() override;

    Ref<UIShopCurrencyScrollView> m_scrollView;
};

} // namespace Game
