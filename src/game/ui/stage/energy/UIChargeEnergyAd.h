/*
 * Declares the ad button for energy, whose amount is read once in initialize and reused for each
 * later click.
 */
#pragma once

#include "engine/ui/Label.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

using namespace Zelnor;

// A gift of energy, which then cools down.
class UIChargeEnergyAd : public UIComponent {
public:
    static void describe(Fields<UIChargeEnergyAd>& f);

    void initialize();
    void onClick();

private:
    void setAdEnergy();
    void setActiveCoolTime(bool isActive);
    void chargeEnergy();
    void startCoolTime();

    Ref<Label> m_adEnergyText;
    Ref<UIInteractableButton> m_button;
    Ref<UICoolTimeDt> m_coolTime;
    // Stays 0 until initialize, which must therefore run before a click.
    int m_adEnergy = 0;
};

} // namespace Game
