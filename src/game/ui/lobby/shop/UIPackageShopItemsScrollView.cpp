/*
 * Fills a scroll list with the contents of a shop package and shows one cell for each of them. The
 * list looks up the package row by id and adds cell data in the row's order; a cell hands its id
 * and count to an item widget and, when clicked, opens an info panel for that item.
 */
#include "game/ui/lobby/shop/UIPackageShopItemsScrollView.h"

#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIPackageShopItemsScrollView);
REGISTER_COMPONENT(UIPackageShopItemsScrollItem);

// Only adds cells, so a list reused for another package has to be disposed first, as
// UIPackageShopWindow::setPage does.
void UIPackageShopItemsScrollView::initialize(const BaseData& data) {
    for (const auto& content : rowOf<PackageShopRow>(data.as<Data>().packageShopId)->items()) {
        UIPackageShopItemsScrollItem::Data item;
        item.itemId = content.id;
        item.itemCount = content.count;
        addItem(item);
    }
}

void UIPackageShopItemsScrollItem::describe(Fields<UIPackageShopItemsScrollItem>& f) {
    using Self = UIPackageShopItemsScrollItem;
    f("m_item", &Self::m_item)("m_infoPanelPosition", &Self::m_infoPanelPosition);
}

void UIPackageShopItemsScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    m_itemCount = data.as<Data>().itemCount;
    m_item->initialize(data.as<Data>().itemId, m_itemCount);
}

void UIPackageShopItemsScrollItem::onClick() {
    GameUIHelper::getInstance()->openEquipmentInfoPanel(itemId(), m_itemCount, m_infoPanelPosition);
}

} // namespace Game
