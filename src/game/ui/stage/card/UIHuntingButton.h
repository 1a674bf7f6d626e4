/*
 * Declares the hunting gauge and the button that owns it. The button forwards the start and end of
 * the battle to the gauge, and the gauge's status decides what a press costs.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/gauge/UIGauge.h"

namespace Game {

using namespace Zelnor;

// Fills as monsters fall. Once it is full, the next card is free.
class UIHuntingGauge : public Component {
public:
    // None holds until initialize() is first called, and a press does nothing in that state.
    NESTED_ENUM(eStatus, None, BuyCard, FreeCard);
    // The names themselves matter: setMotion() plays the animation called On or Off.
    NESTED_ENUM(eMotion, On, Off);

    static void describe(Fields<UIHuntingGauge>& f);

    void initialize();
    void beginBattle() { startRoutine(coUpdateHuntingGauge()); }
    // Stops the updates but keeps the status, so a free card already earned stays free.
    void endBattle() { stopAllRoutines(); }
    eStatus status() const { return m_status; }

private:
    static int getMaxHuntingValue();
    void setStatus(eStatus status);
    void setMotion(eMotion motion) { m_animator->play(enumName(motion)); }
    Routine coUpdateHuntingGauge();

    Ref<UIGauge> m_gauge;
    Ref<Image> m_icon;
    Ref<Animator> m_animator;
    Ref<Label> m_text;
    eStatus m_status = eStatus::None;
};

// Asks for a choice of cards.
class UIHuntingButton : public UIComponent {
public:
    static void describe(Fields<UIHuntingButton>& f);

    void initialize() { m_huntingGauge->initialize(); }
    void beginBattle() { m_huntingGauge->beginBattle(); }
    void endBattle() { m_huntingGauge->endBattle(); }
    void onClick();

private:
    Ref<UIHuntingGauge> m_huntingGauge;
};

} // namespace Game
