/*
 * Shows one card with a single way to take it: a gem price, a mineral price or a free select
 * button. The window hands over the card's index and buy type in initialize, and a click passes
 * both back to the window's buyCard, which does the buying. The two routines at the end only build
 * the motions; the window's choice sequence decides when they run.
 */
#include "game/ui/stage/card/UISelectCard.h"

#include "game/helper/GameCoroutineHelper.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/card/UISelectCardWindow.h"

namespace Game {

REGISTER_COMPONENT(UISelectCard);

void UISelectCard::describe(Fields<UISelectCard>& f) {
    using Self = UISelectCard;
    f("m_canvasGroup", &Self::m_canvasGroup)("m_content", &Self::m_content);
    f("m_buyGem", &Self::m_buyGem)("m_buyMineral", &Self::m_buyMineral)("m_select", &Self::m_select);
    f.method("onClick", &Self::onClick);
}

int UISelectCard::getPrice(eBuyType buyType) {
    using enum GameSettingRow::eType;
    // Free has no settings row, so it must be answered before the lookup, which treats whatever is
    // not Gem as Mineral.
    if (buyType == eBuyType::Free)
        return 0;
    return gameSettingValue(buyType == eBuyType::Gem ? SpecialCardOrderGem : MineralToDrawCard);
}

void UISelectCard::initialize(Ref<UISelectCardWindow> window, int cardIndex, int cardId, eBuyType buyType) {
    m_window = window;
    // Has to be the card's position in the window's list, because the window finds the card again
    // by this number.
    m_cardIndex = cardIndex;
    m_cardId = cardId;
    m_buyType = buyType;
    showCard(cardId);
    checkActiveCurrencies(buyType);
}

void UISelectCard::onClick() {
    m_window->buyCard(m_cardIndex, m_buyType);
}

void UISelectCard::inactiveBuyAndSelect() {
    for (const Ref<Object>& part : {m_buyGem.rootObject, m_buyMineral.rootObject, m_select})
        part->setActive(false);
}

void UISelectCard::checkActiveCurrencies(eBuyType buyType) {
    // All three go off first, so exactly one is left showing.
    inactiveBuyAndSelect();
    if (buyType == eBuyType::Free)
        return m_select->setActive(true);
    const BuyCurrency& price = buyType == eBuyType::Gem ? m_buyGem : m_buyMineral;
    price.rootObject->setActive(true);
    price.order->text = StringHelper::toString(getPrice(buyType), "N0");
}

Routine UISelectCard::coMoveToCenter(Vec3 center) {
    const float speed = GameSettings::instance()->effect().cardSelect.moveToCenterSpeed;
    // This is a plain function that returns a routine, so the starting position is read when it is
    // called.
    return CoroutineHelper::coChangeValue(m_content->position(), center, CoroutineHelper::createSpeedType(speed, true),
                                          [this](Vec3 position, bool) { m_content->setPosition(position); });
}

Routine UISelectCard::coScaleDown() {
    const float time = GameSettings::instance()->effect().cardSelect.scaleDownTime;
    return CoroutineHelper::coChangeValue(1.f, 0.f, CoroutineHelper::createTimeType(time, true),
                                          [this](float scale, bool) { m_content->setLocalScale(Vec3(scale)); });
}

} // namespace Game
