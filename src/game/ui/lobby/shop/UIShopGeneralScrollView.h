#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ItemEnums.h"
#include "zelnor/store/LocalItem.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {
using namespace Zelnor;

class LocalGeneralShop;
class UISoldOut;
struct Res_BuyGeneralShopItem;

// One of the pedlar's wares, which can be bought once.
class UIShopGeneralScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        int itemShopIndex = 0;
        int itemId = 0;
        int itemCount = 0;
        eOrderType orderType = eOrderType::None;
        int orderPrice = 0;
        bool isSoldOut = false;
        LocalItemPtr gem;
        LocalItemPtr gold;
        // When its list ends, which tells that list from the next.
        Ticks renewalCoolTime = 0;
    };

    static void describe(Fields<UIShopGeneralScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onClick() override;
    void checkEnoughCurrency(eCurrency currencyType, const LocalItem& item);

private:
    // Wares are known by their place in the list, so what waits for the player must not outlast a renewal.
    UICallback unlessRenewed(void (UIShopGeneralScrollItem::*action)());
    void requestBuy();
    void onBought(const Res_BuyGeneralShopItem& res);
    void stamp();

    Ref<Label> m_itemName;
    Ref<Image> m_itemIcon;
    Ref<Label> m_itemCountText;
    Ref<Image> m_orderIcon;
    Ref<Label> m_orderPriceText;
    Ref<UIInteractableButton> m_button;
    int m_itemShopIndex = 0;
    int m_itemId = 0;
    int m_itemCount = 0;
    eOrderType m_orderType = eOrderType::None;
    int m_orderPrice = 0;
    bool m_isSoldOut = false;
    Ref<UISoldOut> m_soldOut;
    Ticks m_renewalCoolTime = 0;
};

class UIShopGeneralScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        std::shared_ptr<LocalGeneralShop> generalShop;
        LocalItemPtr gem;
        LocalItemPtr gold;
    };

    void initialize(const BaseData& data) override;
    void checkEnoughCurrency(eCurrency currencyType, const LocalItem& item) const;
};

} // namespace Game
