/*
 * Prices a button and lets it be pressed only while the balance covers the price. Setting it up
 * stores and draws the price and requests the balance; later, an update message for the same
 * currency repeats the comparison. The draw button looks its price up in a table, and a press
 * requests the draw and hands the results on to its callback.
 */
#include "game/ui/common/currency/UICurrencyButton.h"

#include "game/helper/GameResourceHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/eUIMessage.h"

namespace Game {

REGISTER_COMPONENT(UICurrencyButton);
REGISTER_COMPONENT(UIEquipmentDrawButton);

void UICurrencyButton::onCreated() {
    UIInteractableButton::onCreated();
    registMessage(eUIMessage::UpdateCurrency, &UICurrencyButton::onUpdateCurrency);
}

void UICurrencyButton::initialize(eCurrency currencyType, std::int64_t price) {
    // Type and price are stored before the balance is requested, because the answer is compared
    // with m_currency.
    m_currencyType = currencyType;
    m_currency = price;
    m_currencyIcon->sprite = GameResourceHelper::getInstance()->getSprite(currencyType);
    m_currencyValue->text = StringHelper::toString(price, "N0");
    GameLocalDataHelper::getInstance()->requestGetCurrency(currencyType,
                                                           [this](std::int64_t count) { checkEnoughCurrency(count); });
}

void UICurrencyButton::onUpdateCurrency(eCurrency currencyType, const LocalItemPtr& item) {
    if (currencyType == m_currencyType)
        checkEnoughCurrency(item->count());
}

void UIEquipmentDrawButton::describe(Fields<UIEquipmentDrawButton>& f) {
    f("m_drawCountText", &UIEquipmentDrawButton::m_drawCountText);
    f.method("onClick", &UIEquipmentDrawButton::onClick);
}

void UIEquipmentDrawButton::initialize(eEquipmentItemDrawType drawType, eEquipmentItemDrawCount drawCount,
                                       DrawCallback callback) {
    m_drawType = drawType;
    m_drawCount = drawCount;
    m_callback = std::move(callback);
    // Premium draws cost gems, and a draw of another type costs gold.
    UICurrencyButton::initialize(drawType == eEquipmentItemDrawType::Premium ? eCurrency::Gem : eCurrency::Gold,
                                 tableOf<ShopSettingTable>().getEquipmentDrawPrice(drawType, toInt(drawCount)));
    m_drawCountText->text = StringHelper::get("draw_count", toInt(drawCount));
}

void UIEquipmentDrawButton::onClick() {
    GameLocalDataHelper::getInstance()->requestDrawEquipmentItem(
        m_drawType, m_drawCount, [this](const EquipmentDrawResults& results) {
            GameUINotificationHelper::getInstance()->refresh(eNotification::PackageShopReward);
            GameFirebaseHelper::instance().logDrawEvent(m_drawType, m_drawCount);
            // A copy is called, so the function stays alive even if it initializes this button
            // again and thereby replaces m_callback while it is still running.
            callIfSet(DrawCallback(m_callback), results, m_drawCount);
        });
}

} // namespace Game
