/*
 * Declares the upgrade button, its price and its splash; the animator's motion tells the player
 * whether the price can be met.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"

namespace Game {

// Buys the next energy level, at which points come sooner.
class UIChargeEnergyUpgrade : public UIComponent {
public:
    // The values are passed to the animator as motion numbers, so their order matters.
    NESTED_ENUM(eMotion, NotEnough, Enough);

    struct Splash {
        static void describe(Fields<Splash>& f) { f("time", &Splash::time)("canvasGroup", &Splash::canvasGroup); }

        // Seconds for each half, so 0.3 gives a splash of about 0.6 in all.
        float time = 0.3f;
        Ref<UiGroup> canvasGroup;
    };

    static void describe(Fields<UIChargeEnergyUpgrade>& f);

    void initialize();
    void onUpdateCurrency() { setMotion(m_button->isEnough()); }
    void onClick() { requestUpgradeEnergy(); }

private:
    void setMaxEnergyLevel();
    void setEnergyLevel(int energyLevel);
    void setMotion(bool isEnough) { m_animator->setMotion(toInt(isEnough ? eMotion::Enough : eMotion::NotEnough)); }
    void requestUpgradeEnergy();
    void startSplash();
    Routine coSplash();

    Ref<UIOutOfCurrencyButton> m_button;
    Ref<Label> m_title;
    Splash m_splash;
    Ref<Animator> m_animator;
    // While this is 0, any level from 0 up counts as the maximum.
    int m_maxEnergyLevel = 0;
};

} // namespace Game
