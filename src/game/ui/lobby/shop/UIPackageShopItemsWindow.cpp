/*
 * Runs the window that shows a package's contents and takes its button through checking, buying
 * and sold out. Initializing requests the package's record, and the answer picks the first status.
 * The button only forwards to the shop cell; the window moves on when a message reports that the
 * check or the purchase is done. After a purchase the texts change, and items that were converted
 * turn into fragments after a delay.
 */
#include "game/ui/lobby/shop/UIPackageShopItemsWindow.h"

#include "game/common/GameHelper.h"
#include "game/common/ItemEnums.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ShopPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/shop/Orders.h"
#include "game/ui/lobby/shop/UIShopPackage.h"

namespace Game {

REGISTER_COMPONENT(UIPackageShopItemsWindow);

void UIPackageShopItemsWindow::Buy::describe(Fields<Buy>& f) {
    f("button", &Buy::button)("orderIcon", &Buy::orderIcon)("orderPriceText", &Buy::orderPriceText);
    f("check", &Buy::check)("checkBonus", &Buy::checkBonus);
}

void UIPackageShopItemsWindow::describe(Fields<UIPackageShopItemsWindow>& f) {
    using Self = UIPackageShopItemsWindow;
    f("m_title", &Self::m_title)("m_desc", &Self::m_desc)("m_scrollView", &Self::m_scrollView)("m_ok", &Self::m_ok);
    f("m_cancel", &Self::m_cancel)("m_cancelText", &Self::m_cancelText)("m_buy", &Self::m_buy);
    f.method("onBuy", &Self::onBuy);
}

// The handlers compare the id in a message with m_packageShopId and ignore messages about other
// packages.
void UIPackageShopItemsWindow::onCreated() {
    registMessage(eUIMessage::CheckPackageShopItem, &UIPackageShopItemsWindow::onChecked);
    registMessage(eUIMessage::CompletedBuyPackageShopItem, &UIPackageShopItemsWindow::onBought);
}

void UIPackageShopItemsWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_scrollItem = data.as<UIPackageShopItemsWindowData>().scrollItem;
    m_packageShopId = data.as<UIPackageShopItemsWindowData>().packageShopId;
    // The ok object belongs to a finished purchase, so it stays hidden until onBought shows it.
    m_ok->setActive(false);
    m_buy.checkBonus->text = packageCheckBonusText();
    GameLocalDataHelper::getInstance()->request(
        Req_GetPackageShopItem{.packageShopId = m_packageShopId}, [this](const auto& res) {
            // A failed answer leaves the title, the list and the status as they were.
            if (!res.isSuccess())
                return;
            const auto row = rowOf<PackageShopRow>(m_packageShopId);
            m_title->text = StringHelper::get(row->nameId());
            m_scrollView->initialize(UIPackageShopItemsScrollView::Data(m_packageShopId));
            // A missing record counts the same as an unchecked one, so the check always comes
            // first. Once checked, the package's order limit decides between sold out and for
            // sale.
            if (!res.packageShopItem || !res.packageShopItem->isChecked())
                setStatus(eStatus::Check);
            else
                setStatus(res.packageShopItem->isSoldOut(row->orderLimit()) ? eStatus::SoldOut : eStatus::Buy);
        });
}

// Sets every part of the button that depends on the status, so it can be called again after each
// change. In Check the check object takes the place of the icon and price; in the other two states
// it is the reverse.
void UIPackageShopItemsWindow::setStatus(eStatus status) {
    m_status = status;
    const auto row = rowOf<PackageShopRow>(m_packageShopId);
    const bool isChecked = status != eStatus::Check;
    m_buy.check->setActive(!isChecked);
    m_buy.orderIcon->sprite = GameResourceHelper::getInstance()->getSprite(row->orderType());
    // An order type without a sprite shows its price as text alone.
    m_buy.orderIcon->object().setActive(isChecked && m_buy.orderIcon->sprite);
    m_buy.orderPriceText->text = priceText(row->orderType(), row->orderValue());
    m_buy.orderPriceText->object().setActive(isChecked);
    // Check keeps the button enabled, because the check is started with the same button.
    m_buy.button->setInteractable(status != eStatus::SoldOut);

    const eCurrency currency = GameHelper::toCurrencyType(row->orderType());
    // Only a price in a currency can be compared with a balance; other order types keep the button
    // as set above. At a price of 500, a balance of 300 turns the button off and one of 500 leaves
    // it on.
    if (status == eStatus::Buy && currency != eCurrency::None)
        GameLocalDataHelper::getInstance()->requestGetCurrency(
            currency, [&](std::int64_t count) { m_buy.button->setInteractable(count >= row->orderValue()); });
}

// SoldOut matches neither branch, so it does nothing, and neither does a window opened without a
// shop cell. The look of the window does not change here; that waits for onChecked or onBought.
void UIPackageShopItemsWindow::onBuy() {
    if (!m_scrollItem)
        return;
    if (m_status == eStatus::Buy)
        m_scrollItem->onBuy();
    else if (m_status == eStatus::Check)
        m_scrollItem->onCheck();
}

void UIPackageShopItemsWindow::onChecked(int packageShopId) {
    if (packageShopId == m_packageShopId)
        setStatus(eStatus::Buy);
}

void UIPackageShopItemsWindow::onBought(int packageShopId, const AddItemResults& results, float convertDelay) {
    if (packageShopId != m_packageShopId)
        return;
    m_title->text = StringHelper::get("buy_completed");
    m_desc->text = StringHelper::get("get_the_above_item");
    m_cancelText->text = StringHelper::get("ok");
    m_buy.button->setActive(false);
    m_cancel->setActive(false);
    m_ok->setActive(true);
    // Without converted items the purchase texts set above simply stay.
    if (results.isExistConvertItem())
        startRoutine(coConvert(results, convertDelay));
}

// Takes the results by value because the routine is suspended during the delay, and a reference
// passed on from the message could be gone when it resumes.
Routine UIPackageShopItemsWindow::coConvert(AddItemResults results, float delay) {
    co_await waitSeconds(delay);
    m_title->text = StringHelper::get("convert_duplicate_equipment");
    m_desc->text = StringHelper::get("convert_to_equipment_fragment");
    // Cells are matched to results by item id. An item without a result, or with a convertId of 0,
    // keeps its look.
    for (const auto& slot : m_scrollView->getItemEnumerator<UIPackageShopItemsScrollItem>())
        if (const auto* result = results.find(slot->itemId()); result && result->convertId > 0)
            slot->item()->changeToFragmentItem(result->convertId, result->convertAddCount);
}

} // namespace Game
