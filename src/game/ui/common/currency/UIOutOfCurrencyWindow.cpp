/*
 * Lists the currency and the item a player is short of, each as a row that leads to a shop.
 * Opening the window reads both from its data and adds one row for each. A row draws its icon and
 * name from the item table, and pressing it closes the window before the shop opens.
 */
#include "game/ui/common/currency/UIOutOfCurrencyWindow.h"

#include "game/common/GameHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIOutOfCurrencyItem);
REGISTER_COMPONENT(UIOutOfCurrencyWindow);

void UIOutOfCurrencyItem::describe(Fields<UIOutOfCurrencyItem>& f) {
    f("m_icon", &UIOutOfCurrencyItem::m_icon)("m_name", &UIOutOfCurrencyItem::m_name);
    f.method("onMove", &UIOutOfCurrencyItem::onMove);
}

void UIOutOfCurrencyItem::setCurrency(eCurrency currencyType) {
    m_currencyType = currencyType;
    // Currencies have rows in the item table too, so both kinds of row share show().
    show(*tableOf<ItemTable>().getCurrencyRow(currencyType));
}

void UIOutOfCurrencyItem::setItem(int itemId) {
    m_itemId = itemId;
    show(*rowOf<ItemRow>(itemId));
}

void UIOutOfCurrencyItem::show(const ItemRow& row) {
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(row.spriteId());
    m_name->text = StringHelper::get(row.nameId());
}

void UIOutOfCurrencyItem::onMove() {
    const Ref<GameUIHelper> ui = GameUIHelper::getInstance();
    ui->closeWindow(enumName(eResource::UIOutOfCurrencyWindow));
    // A row with a currency opens that currency's shop, and one with only an item id above 0 opens
    // the draw shop. With neither, the window just closes.
    if (m_currencyType != eCurrency::None)
        ui->openShopWindow(GameHelper::getShopType(m_currencyType), UIWindowData::eInactiveCurrent::Immediately);
    else if (m_itemId > 0)
        ui->openShopWindow(eShop::Draw, UIWindowData::eInactiveCurrent::Immediately);
}

void UIOutOfCurrencyWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    // The data must be the type that the button's openOutOfCurrencyWindow() creates.
    const auto& missing = data.as<UIOutOfCurrencyWindowData>();
    addRow()->setCurrency(missing.currencyType);
    addRow()->setItem(missing.itemId);
}

Ref<UIOutOfCurrencyItem> UIOutOfCurrencyWindow::addRow() {
    const auto row = GameResourceHelper::getInstance()->instantiate<UIOutOfCurrencyItem>(eResource::UIOutOfCurencyItem);
    // The row joins the list before it is returned, so the currency added first comes before the
    // item.
    UIHelper::setParent(m_list, row->object(), SetParentOption::notFullAndReset());
    return row;
}

} // namespace Game
