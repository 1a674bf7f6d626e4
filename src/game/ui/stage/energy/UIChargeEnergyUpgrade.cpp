/*
 * Sells energy levels and shows whether the next one can be afforded. A click sends the upgrade
 * request, and a successful reply plays a splash, shows the next price, updates the mineral
 * display and tells the gauge its new level. The same setEnergyLevel serves the first display and
 * each upgrade.
 */
#include "game/ui/stage/energy/UIChargeEnergyUpgrade.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/energy/UIChargeEnergyGauge.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/routine/CoroutineHelper.h"

namespace Game {

REGISTER_COMPONENT(UIChargeEnergyUpgrade);

void UIChargeEnergyUpgrade::describe(Fields<UIChargeEnergyUpgrade>& f) {
    using Self = UIChargeEnergyUpgrade;
    f("m_button", &Self::m_button)("m_title", &Self::m_title)("m_splash", &Self::m_splash)("m_animator",
                                                                                           &Self::m_animator);
    f.method("onUpdateCurrency", &Self::onUpdateCurrency).method("onClick", &Self::onClick);
}

void UIChargeEnergyUpgrade::initialize() {
    m_splash.canvasGroup->alpha = 0;
    // Has to come before the level is shown, which is compared with this maximum.
    setMaxEnergyLevel();
    UIChargeEnergyGauge::requestGetEnergyLevel([this](int energyLevel) { setEnergyLevel(energyLevel); });
}

void UIChargeEnergyUpgrade::setMaxEnergyLevel() {
    m_maxEnergyLevel = tableOf<EnergyUpgradeTable>().rowCount();
}

void UIChargeEnergyUpgrade::setEnergyLevel(int energyLevel) {
    // The table has one row per level, so with 10 rows level 9 can still be upgraded and level 10
    // shows as the maximum.
    if (energyLevel < m_maxEnergyLevel) {
        m_title->text = StringHelper::get("speed_up");
        m_button->setNeedCurrency(eCurrency::Mineral, rowOf<EnergyUpgradeRow>(energyLevel)->mineralForNextLevel());
        setMotion(m_button->isEnough());
    } else {
        m_title->text = StringHelper::get("max_level");
        m_button->setEmpty("-");
        setMotion(false);
    }
}

void UIChargeEnergyUpgrade::requestUpgradeEnergy() {
    GameLocalDataHelper::getInstance()->request(Req_UpgradeEnergy{}, [this](const Res_UpgradeEnergy& res) {
        // On failure the level, price and splash stay untouched.
        if (!res.isSuccess())
            return;
        const int level = res.energy->level();
        startSplash();
        setEnergyLevel(level);
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral, object());
        // The gauge listens for this and works out its charge time anew.
        sendMessage(eUIMessage::UpgradeEnergy, level);
    });
}

void UIChargeEnergyUpgrade::startSplash() {
    // A splash still playing from the last upgrade would otherwise fight this one over the same
    // alpha.
    stopAllRoutines();
    startRoutine(coSplash());
}

Routine UIChargeEnergyUpgrade::coSplash() {
    const auto fade = CoroutineHelper::createTimeType(m_splash.time);
    const auto setAlpha = [this](float alpha, bool) { m_splash.canvasGroup->alpha = alpha; };
    // Begins from the current alpha, so a splash that was cut short brightens from where it
    // stopped instead of jumping to dark.
    co_await CoroutineHelper::coChangeValue(m_splash.canvasGroup->alpha, 1.f, fade, setAlpha);
    co_await CoroutineHelper::coChangeValue(1.f, 0.f, fade, setAlpha);
}

} // namespace Game
