/*
 * Declares the package tab, its list, and a cell that is first checked and then bought. The tab
 * hands the shop and the last cleared stage to the list, which gives each cell an id and its item.
 * A cell keeps its price and currency from the table, so that later changes in balance can be
 * judged without looking them up again.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "game/ui/lobby/shop/UIShopWindow.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/gauge/UICoolTime.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

class LocalPackageShop;
class LocalPackageShopItem;
struct Res_BuyPackageShopItem;

// A package on offer. It must be looked at once, which pays a few gems, before it can be bought.
class UIShopPackageScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        int packageShopId = 0;
        // Must not be null when the cell is initialized; the view leaves out packages without one.
        std::shared_ptr<LocalPackageShopItem> packageShopItem;
    };

    static void describe(Fields<UIShopPackageScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onCheck();
    void onBuy();
    void onViewItems();
    // Takes a bare count, so a caller has to compare orderCurrencyType with its own currency
    // first.
    void checkEnoughCurrency(std::int64_t count) const;
    eCurrency orderCurrencyType() const { return m_orderCurrencyType; }

private:
    void setOrderLimit(const LocalPackageShopItem& item, bool isPlayStampMotion);
    void setChecked(bool isChecked) const;
    void setCoolTime(Ticks coolTime);
    void onConfirmed();
    void requestBuy();
    void onBought(const Res_BuyPackageShopItem& res);

    Ref<Object> m_itemParent;
    Ref<Image> m_itemIcon;
    Ref<Label> m_itemName;
    Ref<Label> m_orderLimit;
    Ref<Object> m_check;
    Ref<Label> m_checkBonus;
    Ref<UIInteractableButton> m_buy;
    Ref<Image> m_orderIcon;
    Ref<Label> m_orderPriceText;
    Ref<UICoolTimeDate> m_coolTime;
    int m_packageShopId = 0;
    eOrderType m_orderType = eOrderType::None;
    // Derived from m_orderType in initialize. None means that no balance is compared.
    eCurrency m_orderCurrencyType = eCurrency::None;
    int m_orderPrice = 0;
    // Set only by setOrderLimit. The button check and onBuy both heed it, so a rise in balance
    // cannot put a sold-out package back on sale.
    bool m_isSoldOut = false;
};

class UIShopPackageScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        std::shared_ptr<LocalPackageShop> packageShop;
        int lastClearStageId = 0;
    };

    void onCreated() override;
    void initialize(const BaseData& data) override;

private:
    void onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item);
};

// The package tab.
class UIShopPackage : public UIShopContent {
public:
    static void describe(Fields<UIShopPackage>& f) { f("m_scrollView", &UIShopPackage::m_scrollView); }

private:
    void initialize() override;

    Ref<UIShopPackageScrollView> m_scrollView;
};

} // namespace Game
