/*
 * Shows the amount of one currency and offers itself to the broadcaster as the counter for its
 * currency and position. On creation it requests its first amount, registers, and notes its place
 * among the objects. Messages can lift it to the top layer and put it back in that place, and a
 * tap leads to the currency's shop.
 */
#include "game/ui/common/currency/UICurrencyValue.h"

#include "game/common/GameHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/currency/UICurrencyValueBroadcaster.h"
#include "game/ui/common/window/LobbyWindowLinks.h"

namespace Game {

REGISTER_COMPONENT(UICurrencyValue);
REGISTER_COMPONENT(UIStageMainCurrencyValue);

void UICurrencyValue::describe(Fields<UICurrencyValue>& f) {
    f("m_currencyType", &UICurrencyValue::m_currencyType)("m_position", &UICurrencyValue::m_position);
    f.method("onClick", &UICurrencyValue::onClick);
}

void UICurrencyValue::onCreated() {
    UIValue::onCreated();
    setIcon(GameResourceHelper::getInstance()->getSprite(m_currencyType));
    GameLocalDataHelper::getInstance()->requestGetCurrency(
        m_currencyType, [this](std::int64_t count) { setValue(count, true, false); });
    UICurrencyValueBroadcaster::instance().regist(*this);
    m_originalParent = object().parent();
    m_originalSiblingIndex = object().siblingIndex();
    // The handlers are registered after the parent and index are stored, so no move can come
    // before there is a place to return to.
    registMessage(eUIMessage::MoveCurrencyToTopCanvas, &UICurrencyValue::onMoveToTopCanvas);
    registMessage(eUIMessage::RestoreCurrencyToOriginalCanvas, &UICurrencyValue::onRestoreToOriginalCanvas);
}

void UICurrencyValue::onDestroyed() {
    UIValue::onDestroyed();
    UICurrencyValueBroadcaster::instance().unregist(*this);
}

void UICurrencyValue::onMoveToTopCanvas(eCurrency currencyType) {
    // One whose window has just closed must go with that window.
    if (currencyType == m_currencyType && !object().isDoomed())
        setSafeAreaParent(eUILayer::Top, SetParentOption::notFullAndNotReset());
}

// The message names no currency, so a counter that was never lifted runs this too and is put where
// it began.
void UICurrencyValue::onRestoreToOriginalCanvas() {
    if (!m_originalParent)
        return;
    setParent(m_originalParent, SetParentOption::notFullAndNotReset());
    // The index counts among the children of the parent, so it is set after the parent.
    object().setSiblingIndex(m_originalSiblingIndex);
}

void UICurrencyValue::onClick() {
    const eShop shop = GameHelper::getShopType(m_currencyType);
    if (shop == eShop::None)
        return;
    const Ref<GameUIHelper> ui = GameUIHelper::getInstance();
    // A shop that is already open only changes its tab.
    if (const auto shopWindow = ui->getWindow<IShopWindow>(enumName(eResource::UIShopWindow)))
        shopWindow->selectTab(shop);
    else
        ui->openShopWindow(shop, UIWindowData::eInactiveCurrent::None);
}

} // namespace Game
