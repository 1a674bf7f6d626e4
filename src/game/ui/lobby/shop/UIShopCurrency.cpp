/*
 * Builds the currency tabs of the shop and carries out purchases from their cells. The tab passes
 * its shop type to the list, which adds a cell for each id in the table's sorted order, and a cell
 * looks up its row by type and id. A click leads through either a rewarded ad or an order
 * confirmation, and both end in the same purchase request. A successful answer is logged, posts
 * the returned currency items to the main currency position and, for an ad, updates the daily
 * count.
 */
#include "game/ui/lobby/shop/UIShopCurrency.h"

#include "game/common/ResourceIds.h"
#include "game/helper/GameResourceHelper.h"
#include "game/platform/GameAdHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ShopPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"
#include "game/table/system/SettingTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/lobby/shop/Orders.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIShopCurrency);
REGISTER_COMPONENT(UIShopCurrencyScrollView);
REGISTER_COMPONENT(UIShopCurrencyScrollItem);

void UIShopCurrency::initialize() {
    UIShopCurrencyScrollView::Data data;
    data.shopType = shopType();
    m_scrollView->initialize(data);
}

void UIShopCurrencyScrollView::initialize(const BaseData& data) {
    UIShopCurrencyScrollItem::Data item;
    item.shopType = data.as<Data>().shopType;
    for (const int shopId : GameTableHelper::instance().getCurrencyShopTable(item.shopType)->getSortIds()) {
        item.shopId = shopId;
        addItem(item);
    }
}

void UIShopCurrencyScrollItem::Info::describe(Fields<Info>& f) {
    f("rootObject", &Info::rootObject)("itemIcon", &Info::itemIcon)("itemAmount", &Info::itemAmount);
}

void UIShopCurrencyScrollItem::Info::show(const CurrencyShopRow& row) const {
    itemIcon->sprite = GameResourceHelper::getInstance()->getSprite(row.iconId());
    itemAmount->text = StringHelper::toX(row.itemAmount());
}

void UIShopCurrencyScrollItem::Normal::describe(Fields<Normal>& f) {
    f("bg", &Normal::bg)("orderIcon", &Normal::orderIcon)("orderPrice", &Normal::orderPrice);
    f("bonusBg", &Normal::bonusBg)("bonus", &Normal::bonus);
}

void UIShopCurrencyScrollItem::Normal::showPrice(const CurrencyShopRow& row) const {
    // A bonus of 0 hides the badge; its text is still set but belongs to the badge's look only
    // when there is a bonus.
    bonusBg->setActive(row.bonus() != 0);
    bonus->text = StringHelper::get("bonus_value", row.bonus());
    const auto resources = GameResourceHelper::getInstance();
    orderIcon->sprite = resources->getSprite(row.orderType());
    // An order type without a sprite shows its price text alone.
    orderIcon->object().setActive(orderIcon->sprite != nullptr);
    orderPrice->text = priceText(row.orderType(), row.orderPrice());
    bg->sprite = resources->getSprite(eResource::ShopBg_Currency_Yellow);
}

void UIShopCurrencyScrollItem::describe(Fields<UIShopCurrencyScrollItem>& f) {
    f("m_normalInfo", &UIShopCurrencyScrollItem::m_normalInfo)("m_adInfo", &UIShopCurrencyScrollItem::m_adInfo);
}

void UIShopCurrencyScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    m_shopType = data.as<Data>().shopType;
    m_shopId = data.as<Data>().shopId;
    const auto row = GameTableHelper::instance().getCurrencyShopRow(m_shopType, m_shopId);
    // The two roots are set to opposite states, so exactly one layout is visible whichever kind of
    // row the cell gets.
    m_normalInfo.rootObject->setActive(!row->isAd());
    m_adInfo.rootObject->setActive(row->isAd());
    if (!row->isAd()) {
        m_normalInfo.show(*row);
        m_normalInfo.showPrice(*row);
        return;
    }
    m_adInfo.show(*row);
    // The offer is drawn before the view count is known; the limit text and the sold-out mark
    // follow with the answer. The stamp appears without motion, since the limit was reached
    // earlier and not by a view just made. A failed answer leaves both as they were.
    GameLocalDataHelper::getInstance()->request(Req_GetCurrencyShopDailyAdViewCount{.shopType = m_shopType},
                                                [this](const auto& res) {
                                                    if (res.isSuccess())
                                                        setDailyLimit(res.dailyAdViewCount, false);
                                                });
}

// The count is the number of views already used today. With a limit of 3, a count of 2 keeps the
// offer open and 3 closes it; a limit of 0 would close it from the start. The stamp motion is
// asked for only after a purchase made in this cell.
void UIShopCurrencyScrollItem::setDailyLimit(int count, bool isPlayStampMotion) {
    const int limit = tableOf<ShopSettingTable>().getCurrencyShopDailyAdLimit(m_shopType);
    m_adInfo.dailyLimit->text = StringHelper::get("daily_limit", count, limit);
    m_isSoldOut = count >= limit;
    if (m_isSoldOut)
        GameUIHelper::getInstance()->loadSoldOut(&object(), isPlayStampMotion);
}

void UIShopCurrencyScrollItem::onClick() {
    // The sold-out mark is only a picture, so this flag is what stops the click.
    if (m_isSoldOut)
        return;
    const auto row = GameTableHelper::instance().getCurrencyShopRow(m_shopType, m_shopId);
    if (row->isAd()) {
        // The purchase is requested only when the ad reports success; otherwise the cell and its
        // count stay unchanged.
        GameAdHelper::getInstance()->showReward(boundTo(this, [this](bool isSuccess) {
            if (isSuccess)
                requestBuy();
        }));
        return;
    }
    // Nothing is bought yet. The purchase request travels as the order's callback, and the item id
    // and amount are filled in before the confirmation window opens, since the order is all that
    // window is given.
    const auto order = makeOrder(row->orderType(), row->orderPrice(), boundTo(this, [this] { requestBuy(); }));
    order->buyItemId = row->itemId();
    order->buyItemCount = row->itemAmount();
    order->isShop = true;
    GameUIHelper::getInstance()->openOrderConfimWindow(order);
}

// Sends just the shop type and id, which identify the row; price and amount are not part of the
// request. On failure the cell stays as it is.
void UIShopCurrencyScrollItem::requestBuy() {
    GameLocalDataHelper::getInstance()->request(Req_BuyCurrencyShopItem{.shopType = m_shopType, .shopId = m_shopId},
                                                [this](const auto& res) {
                                                    if (res.isSuccess())
                                                        onBought(res);
                                                });
}

void UIShopCurrencyScrollItem::onBought(const Res_BuyCurrencyShopItem& res) {
    GameFirebaseHelper::instance().logBuyShopEvent(m_shopType, m_shopId);
    // Either item can be missing from the answer, so null entries are skipped.
    for (const LocalItemPtr& item : {res.buyCurrency, res.orderItem})
        if (item)
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, item, &m_normalInfo.itemIcon->object());
    // The new count is taken from the answer instead of being raised by one here, which keeps the
    // text in step with the stored data.
    if (res.orderType == eOrderType::Ad)
        setDailyLimit(res.currencyShop->getAdViewCount(m_shopType), true);
}

} // namespace Game
