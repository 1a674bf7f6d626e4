/*
 * Asks the player to confirm an order and leaves the order itself to the opener's callback.
 * initialize keeps what later steps need, fills the texts, contents and icon, and then treats the
 * price by order type. For gems and gold it requests the balance, and setOrderPrice shows it and
 * locks or unlocks the buy button. Later UpdateCurrency messages take the same path, so the button
 * follows the balance while the window is open.
 */
#include "game/ui/common/window/UIOrderConfirmWindow.h"

#include "game/common/GameHelper.h"
#include "game/common/SoundIds.h"
#include "game/helper/GameResourceHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/widget/UIItem.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIOrderConfirmWindow);

void UIOrderConfirmWindow::describe(Fields<UIOrderConfirmWindow>& f) {
    using Self = UIOrderConfirmWindow;
    f("m_title", &Self::m_title)("m_buyItemName", &Self::m_buyItemName)("m_body", &Self::m_body);
    f("m_orderIcon", &Self::m_orderIcon)("m_orderPriceText", &Self::m_orderPriceText)("m_buy", &Self::m_buy);
    f("m_buyText", &Self::m_buyText)("m_contents", &Self::m_contents)("m_contentSlot", &Self::m_contentSlot);
    f.method("onBuy", &Self::onBuy);
}

void UIOrderConfirmWindow::onCreated() {
    registMessage(eUIMessage::UpdateCurrency, &UIOrderConfirmWindow::onUpdateCurrency);
}

void UIOrderConfirmWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& order = data.as<UIOrderConfirmWindowData>();
    m_orderCallback = order.orderCallback;
    m_orderType = order.orderType;
    m_orderPrice = order.orderPrice;
    m_isShop = order.isShop;
    m_title->text = StringHelper::get(order.titleCode);
    m_body->text = StringHelper::get(order.bodyCode);
    setBuyItemName(order.buyItemName, order.buyItemId, order.buyItemCount);
    setContents(order.contents);
    m_orderIcon->sprite = GameResourceHelper::getInstance()->getSprite(m_orderType);
    // An order type without a sprite hides the icon instead of leaving an empty image.
    m_orderIcon->object().setActive(m_orderIcon->sprite != nullptr);
    // What costs nothing is taken, not bought.
    m_buyText->text = StringHelper::get(m_orderType == eOrderType::None ? "order_take" : "buy");

    switch (m_orderType) {
    case eOrderType::Gem:
    case eOrderType::Gold:
        GameLocalDataHelper::getInstance()->requestGetCurrency(GameHelper::toCurrencyType(m_orderType),
                                                               [this](std::int64_t count) { setOrderPrice(count); });
        break;
    // No balance is requested for an in-app order, so setOrderPrice is not reached from here and
    // the price label is only centred.
    case eOrderType::InApp: GameHelper::makeXAsixCenter(m_orderPriceText->object()); break;
    case eOrderType::Ad: Logx::error("Advertisements should not be included here."); break;
    case eOrderType::None: break;
    }
}

void UIOrderConfirmWindow::onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item) {
    // The price is compared with one currency, so changes to the others are ignored.
    if (currencyType == GameHelper::toCurrencyType(m_orderType))
        setOrderPrice(item->count());
}

void UIOrderConfirmWindow::setOrderPrice(std::int64_t current) {
    // With a price of 300 and a balance of 120 the label reads 300/120 and the button is locked. A
    // balance of exactly 300 unlocks it.
    m_orderPriceText->text = formatText("{0}/{1}", m_orderPrice, current);
    m_buy->setInteractable(current >= m_orderPrice);
}

void UIOrderConfirmWindow::setBuyItemName(const std::string& name, int itemId, int count) {
    // An item id takes precedence over the name, and with neither the label is hidden.
    m_buyItemName->object().setActive(itemId > 0 || !name.empty());
    if (itemId <= 0) {
        m_buyItemName->text = name;
        return;
    }
    const auto item = rowOf<ItemRow>(itemId);
    const std::string itemName = StringHelper::get(item->nameId());
    // A currency takes its wording from the string table, which receives the count before the
    // name. Other items use a fixed form: three of an item named Sword read "Sword x 3".
    m_buyItemName->text = item->isCurrency() ? StringHelper::get("currency_shop_item_name", count, itemName)
                                             : formatText("{0} x {1}", itemName, count);
}

void UIOrderConfirmWindow::setContents(const std::vector<IdCount>& contents) {
    // An order without contents hides the whole container, and the loop then adds no slots.
    m_contents->setActive(!contents.empty());
    for (const IdCount& content : contents) {
        const Ref<Object> slot = m_contentSlot->instantiate();
        UIHelper::setParent(m_contents, slot, SetParentOption::notFullAndReset());
        slot->getInChildren<UIItem>()->initialize(content.id, content.count);
    }
}

void UIOrderConfirmWindow::onBuy() {
    // onClose is called before the callback, so the callback must not count on the window still
    // being open.
    onClose();
    callIfSet(m_orderCallback);
    if (m_isShop)
        GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::BuyShopItem));
}

} // namespace Game
