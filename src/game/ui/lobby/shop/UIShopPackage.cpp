/*
 * Lists the packages on offer and takes each one through check, purchase and removal. The view
 * adds a cell only for a package the shop holds and whose unlock stage has been reached. In a
 * cell, the check button gives way to the buy button, and a purchase passes the order window, and
 * a rewarded ad if that is its price, before requestBuy. The reply either updates the purchase
 * count or removes the cell, and a countdown that runs out removes it too.
 */
#include "game/ui/lobby/shop/UIShopPackage.h"

#include "game/common/GameHelper.h"
#include "game/common/ResourceIds.h"
#include "game/helper/GameResourceHelper.h"
#include "game/platform/GameAdHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalPackageShop.h"
#include "game/server/packet/ShopPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/shop/Orders.h"
#include "game/ui/lobby/shop/UIPackageShopItemsWindow.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/ui/core/UICanvasGroup.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UIShopPackage);
REGISTER_COMPONENT(UIShopPackageScrollView);
REGISTER_COMPONENT(UIShopPackageScrollItem);

// How long duplicates are shown before they turn into fragments.
constexpr float convertDelay = 1;

void UIShopPackage::initialize() {
    GameLocalDataHelper::getInstance()->requestGetShop([this](const Res_GetShop& res) {
        UIShopPackageScrollView::Data list;
        list.packageShop = res.packageShop;
        list.lastClearStageId = res.lastClearStageId;
        m_scrollView->initialize(list);
    });
}

void UIShopPackageScrollView::onCreated() {
    registMessage(eUIMessage::UpdateCurrency, &UIShopPackageScrollView::onUpdateCurrency);
}

// Follows the table's sort order, so that order, and not the shop's, decides how the cells line
// up.
void UIShopPackageScrollView::initialize(const BaseData& data) {
    const Data& shop = data.as<Data>();
    for (const int id : tableOf<PackageShopTable>().getSortIds()) {
        UIShopPackageScrollItem::Data item;
        item.packageShopId = id;
        item.packageShopItem = shop.packageShop->findItem(id);
        // The item is tested first because a cell dereferences it without a check. For an unlock
        // stage of 10, a last cleared stage of 10 shows the package and 9 leaves it out.
        if (item.packageShopItem && shop.lastClearStageId >= rowOf<PackageShopRow>(id)->getUnlockStageId())
            addItem(item);
    }
}

// The currencies are matched here because checkEnoughCurrency gets a bare count and cannot tell
// what it counts.
void UIShopPackageScrollView::onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item) {
    for (const auto& cell : getItemEnumerator<UIShopPackageScrollItem>())
        if (cell->orderCurrencyType() == currencyType)
            cell->checkEnoughCurrency(item->count());
}

void UIShopPackageScrollItem::describe(Fields<UIShopPackageScrollItem>& f) {
    using Self = UIShopPackageScrollItem;
    f("m_itemParent", &Self::m_itemParent)("m_itemIcon", &Self::m_itemIcon)("m_itemName", &Self::m_itemName);
    f("m_orderLimit", &Self::m_orderLimit)("m_check", &Self::m_check)("m_checkBonus", &Self::m_checkBonus);
    f("m_buy", &Self::m_buy);
    f("m_orderIcon", &Self::m_orderIcon)("m_orderPriceText", &Self::m_orderPriceText)("m_coolTime", &Self::m_coolTime);
    f.method("onCheck", &Self::onCheck).method("onBuy", &Self::onBuy).method("onViewItems", &Self::onViewItems);
}

void UIShopPackageScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    m_packageShopId = data.as<Data>().packageShopId;
    const auto row = rowOf<PackageShopRow>(m_packageShopId);
    m_orderType = row->orderType();
    m_orderCurrencyType = GameHelper::toCurrencyType(m_orderType);
    m_orderPrice = row->orderValue();

    m_itemIcon->sprite = GameResourceHelper::getInstance()->getSprite(row->thumbnailId());
    m_itemName->text = StringHelper::get(row->nameId());
    m_orderIcon->sprite = GameResourceHelper::getInstance()->getSprite(m_orderType);
    // An order type without a sprite hides the whole icon object, so no empty image is drawn
    // beside the price.
    m_orderIcon->object().setActive(m_orderIcon->sprite != nullptr);
    m_orderPriceText->text = priceText(m_orderType, m_orderPrice);

    const LocalPackageShopItem& item = *data.as<Data>().packageShopItem;
    // Has to come before the currency request, whose callback reads the sold-out flag that this
    // sets.
    setOrderLimit(item, false);
    GameLocalDataHelper::getInstance()->requestGetCurrency(m_orderCurrencyType,
                                                           [this](std::int64_t count) { checkEnoughCurrency(count); });
    m_checkBonus->text = packageCheckBonusText();
    setChecked(item.isChecked());
    setCoolTime(item.coolTime());
}

// The count comes from the item and the limit from the table; the item decides from that limit
// whether it is sold out. The stamp moves only after a purchase, not when the cell is first built.
// The button is switched off here as well, so it need not wait for the next currency check.
void UIShopPackageScrollItem::setOrderLimit(const LocalPackageShopItem& item, bool isPlayStampMotion) {
    const int limit = rowOf<PackageShopRow>(m_packageShopId)->orderLimit();
    m_orderLimit->text = StringHelper::get("order_limit", item.orderCount(), limit);
    m_isSoldOut = item.isSoldOut(limit);
    if (!m_isSoldOut)
        return;
    GameUIHelper::getInstance()->loadSoldOut(m_itemParent, isPlayStampMotion);
    m_buy->setInteractable(false);
}

// An order currency of None has no balance to compare, so only the sold-out flag counts.
// Otherwise, at a price of 300, a balance of 300 turns the button on and 299 turns it off.
void UIShopPackageScrollItem::checkEnoughCurrency(std::int64_t count) const {
    m_buy->setInteractable(!m_isSoldOut && (m_orderCurrencyType == eCurrency::None || count >= m_orderPrice));
}

// Shows just one of the two buttons, so a package cannot be bought from its cell before it has
// been checked.
void UIShopPackageScrollItem::setChecked(bool isChecked) const {
    m_check->setActive(!isChecked);
    m_buy->setActive(isChecked);
}

// Zero or less means the package has no countdown: the label is hidden and no expiry is set up.
void UIShopPackageScrollItem::setCoolTime(Ticks coolTime) {
    m_coolTime->object().setActive(coolTime > 0);
    if (coolTime <= 0)
        return;
    // The expiry is reported first and the cell is removed in the reply's callback, which does not
    // look at the result.
    const auto expire = [this] {
        GameLocalDataHelper::getInstance()->requestExpiredPackageShopItem(
            m_packageShopId, [this](const auto&) { scrollView()->disposeItem(this); });
    };
    m_coolTime->start(coolTime, 0, boundTo(this, expire), [](double, int day, int hour, int minute, int second) {
        return StringHelper::toLeftTime(day, hour, minute, second);
    });
}

// The buttons are swapped only on success, so the gem bonus and the way to the purchase come
// together. A failed request leaves the check button in place for another try.
void UIShopPackageScrollItem::onCheck() {
    GameLocalDataHelper::getInstance()->request(
        Req_CheckPackageShopItem{.packageShopId = m_packageShopId}, [this](const auto& res) {
            if (!res.isSuccess())
                return;
            setChecked(true);
            SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.bonusGem, m_check);
            sendMessage(eUIMessage::CheckPackageShopItem, m_packageShopId);
            GameUINotificationHelper::getInstance()->refresh(eNotification::PackageShopReward);
        });
}

void UIShopPackageScrollItem::onBuy() {
    if (m_isSoldOut)
        return;
    // The order leads to onConfirmed and not straight to requestBuy, since an ad may have to be
    // shown in between.
    const auto order = makeOrder(m_orderType, m_orderPrice, boundTo(this, [this] { onConfirmed(); }));
    order->buyItemName = m_itemName->text;
    order->contents = rowOf<PackageShopRow>(m_packageShopId)->items();
    order->isShop = true;
    GameUIHelper::getInstance()->openOrderConfimWindow(order);
}

// Any price other than an ad is requested at once. For an ad, the purchase is requested only if
// the ad reports success; otherwise nothing changes and the player can order again.
void UIShopPackageScrollItem::onConfirmed() {
    if (m_orderType != eOrderType::Ad)
        return requestBuy();
    GameAdHelper::getInstance()->showReward(boundTo(this, [this](bool isSuccess) {
        if (isSuccess)
            requestBuy();
    }));
}

void UIShopPackageScrollItem::requestBuy() {
    GameLocalDataHelper::getInstance()->request(Req_BuyPackageShopItem{.packageShopId = m_packageShopId},
                                                [this](const auto& res) {
                                                    if (res.isSuccess())
                                                        onBought(res);
                                                });
}

// A reply can lack the paid item, in which case no currency display is updated. It can also lack
// the package item, which means there is no count left to show and the cell has to go.
void UIShopPackageScrollItem::onBought(const Res_BuyPackageShopItem& res) {
    GameFirebaseHelper::instance().logBuyShopEvent(eShop::Package, m_packageShopId);
    if (res.orderItem)
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.orderItem);
    // Opened before the results are sent out below, so that the window is there by then. A
    // purchase made with the window already open does not open it twice.
    if (!GameUIHelper::getInstance()->isOpenWindow(enumName(eResource::UIPackageShopItemsWindow)))
        onViewItems();
    sendMessage(eUIMessage::CompletedBuyPackageShopItem, m_packageShopId, res.addResults, convertDelay);
    showCurrencies(res.addResults, &m_buy->object());
    if (res.packageShopItem)
        return setOrderLimit(*res.packageShopItem, true);
    // Sent while the cell still exists, because it needs the id. Removing the cell stays the last
    // step, as its members should not be touched afterwards.
    sendMessage(eUIMessage::RemovePackageShopItem, m_packageShopId);
    scrollView()->disposeItem(this);
}

// Serves the player's tap as well as onBought, which opens the same window after a purchase.
void UIShopPackageScrollItem::onViewItems() {
    const auto data = GameUIHelper::makeWindowData<UIPackageShopItemsWindowData>(
        eResource::UIPackageShopItemsWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None);
    data->packageShopId = m_packageShopId;
    data->scrollItem = this;
    GameUIHelper::getInstance()->openGameWindow(data);
}

} // namespace Game
