/*
 * Fills the tab of renewable wares from shop replies and keeps its list, countdown and paid
 * renewal button in step. The first read and a successful renewal both end in setShop, which
 * rebuilds all of these from a single reply. Currency messages only judge the buttons again,
 * without asking for the shop. When the countdown ends, the current list is asked for first, and
 * is then either read again or renewed.
 */
#include "game/ui/lobby/shop/UIShopGeneral.h"

#include "game/helper/GameResourceHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ShopPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/SettingTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/currency/eUICurrencyPosition.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIShopGeneral);

namespace {

int renewalLimit() {
    return GameTableHelper::instance().getShopSettingIntValue(ShopSettingRow::eType::GeneralShopRenewalDailyLimit);
}

int renewalPrice() {
    return GameTableHelper::instance().getShopSettingIntValue(ShopSettingRow::eType::GeneralShopRenewalPrice);
}

// The second value is the day count, which this text leaves out: the format is given hours,
// minutes and seconds only.
std::string renewalTimeText(double, int, int hour, int minute, int second) {
    return StringHelper::get("general_shop_renewal_cool_time", hour, minute, second);
}

} // namespace

void UIShopGeneral::ManualRenewal::describe(Fields<ManualRenewal>& f) {
    f("dailyLimit", &ManualRenewal::dailyLimit)("priceIcon", &ManualRenewal::priceIcon);
    f("priceValue", &ManualRenewal::priceValue)("button", &ManualRenewal::button);
}

void UIShopGeneral::describe(Fields<UIShopGeneral>& f) {
    f("m_scrollView", &UIShopGeneral::m_scrollView)("m_renewalCoolTime", &UIShopGeneral::m_renewalCoolTime);
    f("m_manualRenewal", &UIShopGeneral::m_manualRenewal);
    f.method("onManualRenewal", &UIShopGeneral::onManualRenewal);
}

void UIShopGeneral::onCreated() {
    registMessage(eUIMessage::UpdateCurrency, &UIShopGeneral::onUpdateCurrency);
}

// Runs once, on the first select of the tab. The badge is refreshed only if the reset succeeds,
// but the shop is read either way.
void UIShopGeneral::initialize() {
    GameLocalDataHelper::getInstance()->request(Req_ResetGeneralShopAutoRenewaled{}, [](const auto& res) {
        if (res.isSuccess())
            GameUINotificationHelper::getInstance()->refresh(eNotification::GeneralShopAutoRenewal);
    });
    readShop();
}

void UIShopGeneral::readShop() {
    GameLocalDataHelper::getInstance()->requestGetShop(
        [this](const Res_GetShop& res) { setShop(res.generalShop, res.gem, res.gold); });
}

void UIShopGeneral::setShop(const std::shared_ptr<LocalGeneralShop>& generalShop, const LocalItemPtr& gem,
                            const LocalItemPtr& gold) {
    UIShopGeneralScrollView::Data list;
    list.generalShop = generalShop;
    list.gem = gem;
    list.gold = gold;
    m_scrollView->initialize(list);
    // What is passed on is the time at which the list ends, not a span. The cells keep the same
    // value to tell one list from the next.
    m_renewalCoolTime->start(generalShop->renewalCoolTime(), 0, boundTo(this, [this] { onCoolTimeEnd(); }),
                             renewalTimeText);

    // Has to be stored before checkManualRenewal below, which compares it with the daily limit.
    m_manualRenewalCount = generalShop->manualRenewalCount();
    m_manualRenewal.priceValue->text = StringHelper::toString(renewalPrice(), "N0");
    m_manualRenewal.priceIcon->sprite = GameResourceHelper::getInstance()->getSprite(eCurrency::Gem);
    m_manualRenewal.dailyLimit->text = StringHelper::get("daily_limit", m_manualRenewalCount, renewalLimit());
    checkManualRenewal(*gem);
}

// Both conditions must hold. With a limit of 3 and a price of 50, a count of 2 and 50 gems turn
// the button on; a count of 3 or 49 gems turn it off.
void UIShopGeneral::checkManualRenewal(const LocalItem& gem) const {
    m_manualRenewal.button->setInteractable(m_manualRenewalCount < renewalLimit() && gem.count() >= renewalPrice());
}

// The cells get every currency and pick out their own, while a renewal is paid in gems, so other
// currencies leave its button alone.
void UIShopGeneral::onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item) {
    m_scrollView->checkEnoughCurrency(currencyType, *item);
    if (currencyType == eCurrency::Gem)
        checkManualRenewal(*item);
}

void UIShopGeneral::onCoolTimeEnd() {
    // What it asks about is no longer on offer.
    if (const auto order = GameUIHelper::getInstance()->getCurrentWindow<UIOrderConfirmWindow>())
        order->onClose();

    // Another tab or a badge may have had the wares renewed already, and the server would refuse a second time.
    bool isRenewed = false;
    // The flag is read straight after the call, so this relies on request answering before it
    // returns. A failed reply leaves it false and leads to a renewal request.
    GameLocalDataHelper::getInstance()->request(Req_GetGeneralShop{}, [&](const auto& res) {
        isRenewed = res.isSuccess() && TimeHelper::isCoolTime(res.generalShop->renewalCoolTime());
    });
    if (isRenewed)
        readShop();
    else
        requestRenewal(false);
}

// The clock passes false and the button true. On failure the screen stays as it was; on success
// setShop also takes over the new end time and renewal count.
void UIShopGeneral::requestRenewal(bool isManual) {
    GameLocalDataHelper::getInstance()->request(
        Req_RenewalGeneralShopItems{.isManual = isManual}, [this](const auto& res) {
            if (!res.isSuccess())
                return;
            GameFirebaseHelper::instance().logRerollGeneralShopEvent();
            // There is a price item only if something was paid, so it can be null.
            if (res.manualPriceItem)
                SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.manualPriceItem);
            setShop(res.generalShop, res.gem, res.gold);
        });
}

} // namespace Game
