/*
 * Turns monster kills into a free draw of cards. While a battle runs, a routine copies the hunting
 * value from StageHelper to the gauge once a second and switches the status to FreeCard at the
 * maximum. The button reads that status to decide whether the draw is free or paid. A free draw
 * spends the value and starts the gauge afresh.
 */
#include "game/ui/stage/card/UIHuntingButton.h"

#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(UIHuntingGauge);
REGISTER_COMPONENT(UIHuntingButton);

void UIHuntingGauge::describe(Fields<UIHuntingGauge>& f) {
    using Self = UIHuntingGauge;
    f("m_gauge", &Self::m_gauge)("m_icon", &Self::m_icon)("m_animator", &Self::m_animator)("m_text", &Self::m_text);
}

void UIHuntingGauge::initialize() {
    m_gauge->setValue(0, static_cast<float>(getMaxHuntingValue()));
    setStatus(eStatus::BuyCard);
}

int UIHuntingGauge::getMaxHuntingValue() {
    return gameSettingValue(GameSettingRow::eType::MaxHuntingValue);
}

void UIHuntingGauge::setStatus(eStatus status) {
    // An unchanged status does not restart the animation. The first call always gets through, as
    // the status begins as None.
    if (std::exchange(m_status, status) == status)
        return;
    const bool isFree = status == eStatus::FreeCard;
    m_text->text = isFree ? StringHelper::get("tutorial_free_card") : StringHelper::get("draw_card");
    setMotion(isFree ? eMotion::On : eMotion::Off);
}

Routine UIHuntingGauge::coUpdateHuntingGauge() {
    const int maximum = getMaxHuntingValue();
    // Has no end of its own and runs until endBattle() stops it.
    while (true) {
        const int value = StageHelper::instance().monsterHuntingValue();
        // The value may pass the maximum, but the gauge stops there: with a maximum of 100, 130 is
        // shown as 100.
        m_gauge->setValue(static_cast<float>(std::min(value, maximum)));
        // There is no way back to BuyCard here; that is left to initialize().
        if (value >= maximum)
            setStatus(eStatus::FreeCard);
        co_await waitSeconds(1);
    }
}

void UIHuntingButton::describe(Fields<UIHuntingButton>& f) {
    f("m_huntingGauge", &UIHuntingButton::m_huntingGauge);
    f.method("onClick", &UIHuntingButton::onClick);
}

void UIHuntingButton::onClick() {
    if (m_huntingGauge->status() == UIHuntingGauge::eStatus::FreeCard) {
        // Cleared before the reset, or the routine would find the old value and make the next card
        // free as well.
        StageHelper::instance().clearMonsterHuntingValue();
        sendMessage(eUIMessage::OpenSelectNormalCardWindow, eCardSelectCost::Free);
        // Empties the gauge at once instead of at the routine's next turn.
        initialize();
    } else if (m_huntingGauge->status() == UIHuntingGauge::eStatus::BuyCard) {
        sendMessage(eUIMessage::OpenSelectNormalCardWindow, eCardSelectCost::Paid);
    }
}

} // namespace Game
