#pragma once

#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

class UIChargeEnergyAd;
class UIChargeEnergyGauge;
class UIChargeEnergyUpgrade;
class UIIncMaxEnergyAd;

// The energy that pays for soldiers: its gauge, and the three ways to more of it.
class UIChargeEnergy : public UIComponent {
public:
    static void describe(Fields<UIChargeEnergy>& f);

    void initialize(int energy);
    void beginBattle();
    void startCharge();
    void endBattle();

private:
    Ref<UIChargeEnergyAd> m_ad;
    Ref<UIChargeEnergyGauge> m_gauge;
    Ref<UIChargeEnergyUpgrade> m_upgrade;
    Ref<UIIncMaxEnergyAd> m_incMaxEnergyAd;
};

} // namespace Game
