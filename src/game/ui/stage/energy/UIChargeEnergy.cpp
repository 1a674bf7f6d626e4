/*
 * Passes the stage's energy events on to four parts that do the work. initialize has to come
 * first, as it gives them their starting values; after that a battle starts and stops only the
 * gauge's clock.
 */
#include "game/ui/stage/energy/UIChargeEnergy.h"

#include "game/ui/stage/energy/UIChargeEnergyAd.h"
#include "game/ui/stage/energy/UIChargeEnergyGauge.h"
#include "game/ui/stage/energy/UIChargeEnergyUpgrade.h"
#include "game/ui/stage/energy/UIIncMaxEnergyAd.h"

namespace Game {

REGISTER_COMPONENT(UIChargeEnergy);

void UIChargeEnergy::describe(Fields<UIChargeEnergy>& f) {
    f("m_ad", &UIChargeEnergy::m_ad)("m_gauge", &UIChargeEnergy::m_gauge)("m_upgrade", &UIChargeEnergy::m_upgrade);
    f("m_incMaxEnergyAd", &UIChargeEnergy::m_incMaxEnergyAd);
}

void UIChargeEnergy::initialize(int energy) {
    m_ad->initialize();
    m_gauge->initialize(energy);
    m_upgrade->initialize();
    m_incMaxEnergyAd->initialize();
}

void UIChargeEnergy::beginBattle() {
    startCharge();
    m_incMaxEnergyAd->showToolTip();
}

void UIChargeEnergy::startCharge() {
    m_gauge->startCharge();
}

// Only the charging stops; a cool down on the ad button is left to run.
void UIChargeEnergy::endBattle() {
    m_gauge->stopUpdate();
}

} // namespace Game
