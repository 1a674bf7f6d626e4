/*
 * Turns the wares of the general shop into cells and carries each one from tap to sold. The view
 * copies an offer and both balances into a cell's data, and the cell draws itself and sets its
 * button from them. A purchase runs from onClick through the order window to requestBuy, onBought
 * and finally stamp. The two steps that wait for the player are wrapped in unlessRenewed, because
 * a purchase names only a place in the list.
 */
#include "game/ui/lobby/shop/UIShopGeneralScrollView.h"

#include "game/common/GameHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ShopPackets.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/widget/UISoldOut.h"
#include "game/ui/lobby/shop/Orders.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIShopGeneralScrollView);
REGISTER_COMPONENT(UIShopGeneralScrollItem);

void UIShopGeneralScrollView::initialize(const BaseData& data) {
    const Data& shop = data.as<Data>();
    resizeItem(shop.generalShop->itemCount());
    for (int i = 0; i < itemCount(); ++i) {
        const auto offer = shop.generalShop->getItem(i);
        UIShopGeneralScrollItem::Data item;
        // This index is what requestBuy sends, so the cells have to keep the order of the shop's
        // own list.
        item.itemShopIndex = i;
        item.itemId = offer->itemId();
        item.itemCount = offer->itemCount();
        item.orderType = offer->orderType();
        item.orderPrice = offer->orderPrice();
        item.isSoldOut = offer->isSoldOut();
        item.gem = shop.gem;
        item.gold = shop.gold;
        item.renewalCoolTime = shop.generalShop->renewalCoolTime();
        getItem(i)->initialize(*this, item, i);
    }
}

void UIShopGeneralScrollView::checkEnoughCurrency(eCurrency currencyType, const LocalItem& item) const {
    for (const auto& cell : getItemEnumerator<UIShopGeneralScrollItem>())
        cell->checkEnoughCurrency(currencyType, item);
}

void UIShopGeneralScrollItem::describe(Fields<UIShopGeneralScrollItem>& f) {
    using Self = UIShopGeneralScrollItem;
    f("m_itemName", &Self::m_itemName)("m_itemIcon", &Self::m_itemIcon)("m_itemCountText", &Self::m_itemCountText);
    f("m_orderIcon", &Self::m_orderIcon)("m_orderPriceText", &Self::m_orderPriceText)("m_button", &Self::m_button);
}

void UIShopGeneralScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    const Data& offer = data.as<Data>();
    m_itemShopIndex = offer.itemShopIndex;
    m_itemId = offer.itemId;
    m_itemCount = offer.itemCount;
    m_orderType = offer.orderType;
    m_orderPrice = offer.orderPrice;
    m_isSoldOut = offer.isSoldOut;
    m_renewalCoolTime = offer.renewalCoolTime;

    const auto row = rowOf<ItemRow>(m_itemId);
    m_itemName->text = StringHelper::get(row->nameId());
    m_itemName->color = GameSettings::instance()->grades().getColor(row->getGrade());
    m_itemIcon->sprite = GameResourceHelper::getInstance()->getSprite(row->spriteId());
    m_itemCountText->text = StringHelper::toX(m_itemCount);
    m_orderIcon->sprite = GameResourceHelper::getInstance()->getSprite(m_orderType);
    m_orderPriceText->text = StringHelper::toString(m_orderPrice, "N0");

    // A cell filled again after a renewal may still wear the stamp of its former ware. The
    // exchange empties the member as well, so it does not go on referring to a destroyed object
    // when the new ware is unsold.
    if (const Ref<UISoldOut> old = std::exchange(m_soldOut, {}))
        old->object().destroy();
    if (m_isSoldOut)
        m_soldOut = GameUIHelper::getInstance()->loadSoldOut(&object(), false);
    // Each call acts only if the ware is priced in that currency. Both need the order type, price
    // and sold-out flag that are set above.
    checkEnoughCurrency(eCurrency::Gem, *offer.gem);
    checkEnoughCurrency(eCurrency::Gold, *offer.gold);
}

// A sold ware or another currency leaves the button as it is. At a price of 100, a balance of 100
// turns it on and 99 turns it off.
void UIShopGeneralScrollItem::checkEnoughCurrency(eCurrency currencyType, const LocalItem& item) {
    if (!m_isSoldOut && currencyType == GameHelper::toCurrencyType(m_orderType))
        m_button->setInteractable(item.count() >= m_orderPrice);
}

// A sold ware's button is not switched off by checkEnoughCurrency, so this guard is what stops a
// second order.
void UIShopGeneralScrollItem::onClick() {
    if (m_isSoldOut)
        return;
    const auto order = makeOrder(m_orderType, m_orderPrice, unlessRenewed(&UIShopGeneralScrollItem::requestBuy));
    order->buyItemId = m_itemId;
    order->buyItemCount = m_itemCount;
    order->isShop = true;
    GameUIHelper::getInstance()->openOrderConfimWindow(order);
}

// Wraps an action so that it runs only while the list it was made for is still on offer. The end
// time is copied now, since the cell may be filled again before the callback runs. If it was made
// for a list ending at 500 and the shop now answers 900, the action is dropped, as it is when the
// request fails.
UICallback UIShopGeneralScrollItem::unlessRenewed(void (UIShopGeneralScrollItem::*action)()) {
    return boundTo(this, [this, action, listEnd = m_renewalCoolTime] {
        bool isSameList = false;
        // Filled by reference and read right after the call, so the answer has to come before
        // request returns.
        GameLocalDataHelper::getInstance()->request(Req_GetGeneralShop{}, [&](const auto& res) {
            isSameList = res.isSuccess() && res.generalShop->renewalCoolTime() == listEnd;
        });
        if (isSameList)
            (this->*action)();
    });
}

void UIShopGeneralScrollItem::requestBuy() {
    GameLocalDataHelper::getInstance()->request(Req_BuyGeneralShopItem{.itemShopIndex = m_itemShopIndex},
                                                [this](const auto& res) {
                                                    if (res.isSuccess())
                                                        onBought(res);
                                                });
}

void UIShopGeneralScrollItem::onBought(const Res_BuyGeneralShopItem& res) {
    GameFirebaseHelper::instance().logBuyShopEvent(eShop::General, res.generalShopId);
    // Set at once and not together with the stamp, which waits for the completed window; until
    // then a tap must not open another order.
    m_isSoldOut = true;
    SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.orderItem);
    // Made here, while m_renewalCoolTime still belongs to the list that was bought from. Made only
    // when the window closes, it could pick up the next list's end time and stamp a ware nobody
    // has bought.
    const UICallback stampLater = unlessRenewed(&UIShopGeneralScrollItem::stamp);
    GameUIHelper::getInstance()->openOrderCompletedWindow(res.itemId, res.itemCount, [stampLater] {
        sendMessage(eUIMessage::UpdateFragments);
        stampLater();
    });
}

// The stamp is kept in m_soldOut so that the next initialize can remove it.
void UIShopGeneralScrollItem::stamp() {
    m_soldOut = GameUIHelper::getInstance()->loadSoldOut(&object(), true);
}

} // namespace Game
