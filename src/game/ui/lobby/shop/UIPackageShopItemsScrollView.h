/*
 * Declares a scroll list for the items of one package and the cell that shows an item with its
 * count. The list is started with a package id and turns it into cell data; a window can walk the
 * cells afterwards to reach their item widgets.
 */
#pragma once

#include "game/ui/common/widget/UIItem.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

using namespace Zelnor;

// One of the things in a package.
class UIPackageShopItemsScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        int itemId = 0;
        int itemCount = 0;
    };

    static void describe(Fields<UIPackageShopItemsScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onClick() override;
    // The widget holds the id, so ask only after initialize has filled it.
    int itemId() const { return m_item->itemId(); }
    Ref<UIItem> item() const { return m_item; }

private:
    Ref<UIItem> m_item;
    Ref<Object> m_infoPanelPosition;
    int m_itemCount = 0;
};

class UIPackageShopItemsScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        explicit Data(int packageShopId) : packageShopId(packageShopId) {}

        int packageShopId;
    };

    void initialize(const BaseData& data) override;
};

} // namespace Game
