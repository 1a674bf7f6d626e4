/*
 * Gives the player a fixed amount of energy for watching an ad, then locks the button for a while.
 * initialize reads the amount for the current stage and difficulty, and a click leads through the
 * ad to chargeEnergy, which asks for the energy and starts the cool down.
 */
#include "game/ui/stage/energy/UIChargeEnergyAd.h"

#include "game/platform/GameAdHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(UIChargeEnergyAd);

constexpr int tutorialStepId = 104;

void UIChargeEnergyAd::describe(Fields<UIChargeEnergyAd>& f) {
    using Self = UIChargeEnergyAd;
    f("m_adEnergyText", &Self::m_adEnergyText)("m_button", &Self::m_button)("m_coolTime", &Self::m_coolTime);
    f.method("onClick", &Self::onClick);
}

void UIChargeEnergyAd::initialize() {
    setAdEnergy();
    setActiveCoolTime(false);
}

void UIChargeEnergyAd::setAdEnergy() {
    const StageHelper& run = StageHelper::instance();
    m_adEnergy = GameTableHelper::instance().findRow(run.stageId(), run.difficulty())->adChargeEnergy();
    m_adEnergyText->text = std::to_string(m_adEnergy);
}

// The button and the timer are opposites: while the timer shows, the button cannot be pressed.
void UIChargeEnergyAd::setActiveCoolTime(bool isActive) {
    m_button->setInteractable(!isActive);
    m_coolTime->object().setActive(isActive);
}

void UIChargeEnergyAd::onClick() {
    // At this tutorial step the energy comes at once, without an ad.
    if (UITutorialHelper::isActiveStep(tutorialStepId))
        return chargeEnergy();
    GameAdHelper::getInstance()->showReward(boundTo(this, [this](bool isSuccess) {
        // An ad that fails gives nothing and starts no cool down, so the player can try again.
        if (isSuccess)
            chargeEnergy();
    }));
}

void UIChargeEnergyAd::chargeEnergy() {
    GameLocalDataHelper::getInstance()->requestChargeEnergy(m_adEnergy);
    startCoolTime();
}

void UIChargeEnergyAd::startCoolTime() {
    setActiveCoolTime(true);
    const auto seconds = static_cast<float>(gameSettingValue(GameSettingRow::eType::AdEnergyChargeCoolTime));
    m_coolTime->start(seconds, boundTo(this, [this] { setActiveCoolTime(false); }), formatWholeSeconds);
}

} // namespace Game
