/*
 * Holds a need and a current amount for a currency and for an optional item, and decides from them
 * what a press does. The setters store the need and request the amount, and update messages keep
 * the amounts current while the button is shown. A press raises m_click when both needs are met
 * and otherwise opens the shop or window that suits what is short. A free button skips the
 * comparison, and one without currency or item raises m_empty.
 */
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"

#include "game/common/GameHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/currency/UIOutOfCurrencyWindow.h"

namespace Game {

REGISTER_COMPONENT(UIOutOfCurrencyButton);

constexpr auto keepCurrent = UIWindowData::eInactiveCurrent::None;

// The colour and the current amount stay as they were until setCur() follows.
void UIOutOfCurrencyButton::NeedData::setNeed(std::int64_t need, Asset<Sprite> sprite) {
    needValue = need;
    needValueText->text = StringHelper::toString(need, "N0");
    icon->sprite = std::move(sprite);
}

void UIOutOfCurrencyButton::NeedData::setCur(std::int64_t cur) {
    curValue = cur;
    // The colour depends on both values, so the need must be set before the amount: 5 of 5 counts
    // as enough, 4 of 5 does not.
    needValueText->color = GameSettings::instance()->common().getCurrencyColor(isEnough());
}

void UIOutOfCurrencyButton::describe(Fields<UIOutOfCurrencyButton>& f) {
    using Self = UIOutOfCurrencyButton;
    f("m_currencyData", &Self::m_currencyData)("m_itemData", &Self::m_itemData);
    f("m_click", &Self::m_click)("m_empty", &Self::m_empty)("m_updateCurrency", &Self::m_updateCurrency);
    f("m_isFree", &Self::m_isFree);
    f.method("onClick", &Self::onClick);
}

void UIOutOfCurrencyButton::onCreated() {
    registMessage(eUIMessage::UpdateCurrency, &UIOutOfCurrencyButton::onUpdateCurrency);
    registMessage(eUIMessage::UpdateItem, &UIOutOfCurrencyButton::onUpdateItem);
    // The handler takes no item, so the amount is requested again.
    registMessage(eUIMessage::UpdateFragments, &UIOutOfCurrencyButton::requestItem);
}

void UIOutOfCurrencyButton::setNeedCurrency(eCurrency currencyType, std::int64_t need) {
    // Set before the request, so that updates are already matched against the new currency.
    m_currencyData.type = currencyType;
    m_currencyData.setNeed(need, GameResourceHelper::getInstance()->getSprite(currencyType));
    GameLocalDataHelper::getInstance()->requestGetCurrency(currencyType,
                                                           [this](std::int64_t amount) { setCurCurrency(amount); });
}

void UIOutOfCurrencyButton::setCurCurrency(std::int64_t amount) {
    m_currencyData.setCur(amount);
    // Raised after the amount is stored, so a listener that calls isEnough() gets the new result.
    m_updateCurrency();
}

// The item must have a row in the item table, which gives both its main type and its sprite.
void UIOutOfCurrencyButton::setNeedItem(int itemId, std::int64_t count) {
    const auto row = rowOf<ItemRow>(itemId);
    m_itemData.itemId = itemId;
    m_itemData.type = row->mainType();
    m_itemData.setNeed(count, GameResourceHelper::getInstance()->getSprite(row->spriteId()));
    requestItem();
}

void UIOutOfCurrencyButton::requestItem() {
    // An id of 0 means the button needs no item.
    if (m_itemData.itemId != 0)
        GameLocalDataHelper::getInstance()->requestGetItem(m_itemData.itemId,
                                                           [this](const LocalItemPtr& item) { setCurItem(item); });
}

void UIOutOfCurrencyButton::setEmpty(std::string text) {
    m_currencyData.needValueText->text = std::move(text);
    m_currencyData.type = eCurrency::None;
    // With the type and id cleared, a press on a button that is not free reaches m_empty. The
    // item's need goes to 0 so that it does not block a currency that is set later on its own.
    m_itemData.itemId = 0;
    m_itemData.needValue = 0;
}

void UIOutOfCurrencyButton::onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item) {
    if (currencyType == m_currencyData.type)
        setCurCurrency(item->count());
}

void UIOutOfCurrencyButton::onUpdateItem(const LocalItemPtr& item) {
    // The fragments of all grades share one main type.
    if (item->type().main == toInt(m_itemData.type) && item->id() == m_itemData.itemId)
        setCurItem(item);
}

void UIOutOfCurrencyButton::onClick() {
    if (m_isFree)
        m_click();
    else if (m_itemData.itemId != 0)
        GameLocalDataHelper::getInstance()->requestGetItem(m_itemData.itemId,
                                                           [this](const LocalItemPtr&) { decide(); });
    else if (m_currencyData.type != eCurrency::None)
        decide();
    else
        m_empty();
}

void UIOutOfCurrencyButton::decide() {
    // Without an item the need is 0, so this is true and the currency alone decides.
    const bool hasItem = m_itemData.isEnough();
    // Take a need of 100 currency and 2 items. Holding 100 and 2 clicks, 100 and 1 opens the draw
    // shop, and 99 and 1 opens the window that lists both. Holding 99 and 2 opens the mineral
    // window if the currency is Mineral, and otherwise that currency's shop.
    if (isEnough() && hasItem)
        m_click();
    else if (isEnough())
        openShopWindow(eShop::Draw);
    else if (!hasItem)
        openOutOfCurrencyWindow();
    else if (m_currencyData.type == eCurrency::Mineral)
        openOutOfMineralWindow();
    else
        openShopWindow(GameHelper::getShopType(m_currencyData.type));
}

void UIOutOfCurrencyButton::openOutOfCurrencyWindow() const {
    // The window reads its data as this type, so plain window data would not do here.
    const auto data = GameUIHelper::makeWindowData<UIOutOfCurrencyWindowData>(eResource::UIOutOfCurrencyWindow,
                                                                              eUILayer::Medium, keepCurrent);
    data->currencyType = m_currencyData.type;
    data->itemId = m_itemData.itemId;
    GameUIHelper::getInstance()->openGameWindow(data);
}

void UIOutOfCurrencyButton::openOutOfMineralWindow() {
    GameUIHelper::getInstance()->openGameWindow(
        GameUIHelper::makeWindowData(eResource::UIOutOfMineralWindow, eUILayer::Medium, keepCurrent));
}

void UIOutOfCurrencyButton::openShopWindow(eShop shop) {
    GameUIHelper::getInstance()->openShopWindow(shop, keepCurrent);
}

} // namespace Game
