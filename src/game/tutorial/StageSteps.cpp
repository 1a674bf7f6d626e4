/*
 * Ties tutorial steps to the right moments of a battle. Steps that must hold back override
 * awaitMoment with a routine that checks a condition once a frame and then calls show itself; the
 * others differ in what ends them or in what they tidy up in restore. A wait may also change the
 * stage, by raising the block layer or disabling a button, and that has to be undone whether the
 * wait runs to its end or is cut short.
 */
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GameResourceHelper.h"
#include "game/tutorial/BasicSteps.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/stage/energy/UIChargeEnergy.h"
#include "game/ui/stage/tower/UIDeployTowerScrollItem.h"
#include "game/ui/stage/tower/UIUpgradePanel.h"
#include "game/ui/stage/wave/UIScreenMonsterSign.h"

namespace Game {

// The steps on the stage's screen. Only templates name them.

// Keeps the player waiting until the intro and the story are over.
class UITutorialStepFight : public UITutorialStepButton {
public:
    void onCreated() override {
        UITutorialStepButton::onCreated();
        // Listens from creation rather than from awaitMoment, so that an intro that ends before
        // the step's turn is remembered and the wait is over at once.
        registMessage(eUIMessage::TutorialAnimationEndIntroEvent, [this](const Args&) { m_isIntroOver = true; });
    }

private:
    void awaitMoment() override { startRoutine(coAwaitIntro()); }

    Routine coAwaitIntro() {
        UITutorialHelper::instance()->setActiveBlock(true);
        while (!m_isIntroOver)
            co_await nextFrame();
        // Lowered before show, so that the block does not lie over the step. If the step is
        // withdrawn during the wait, UITutorialHelper::clearLayers lowers it instead.
        UITutorialHelper::instance()->setActiveBlock(false);
        show();
    }

    bool m_isIntroOver = false;
};

// Lets the player watch the first energy come in.
class UITutorialStepEnergyCharging : public UITutorialStep {
public:
    static void describe(Fields<UITutorialStepEnergyCharging>& f) {
        f("m_chargeEnergy", &UITutorialStepEnergyCharging::m_chargeEnergy);
    }

    void onCreated() override {
        UITutorialStep::onCreated();
        registMessage(eUIMessage::RefreshEnergy, &UITutorialStepEnergyCharging::onRefreshEnergy);
    }

private:
    static constexpr int awaitedEnergy = 2;

    void show() override {
        UITutorialStep::show();
        m_chargeEnergy->startCharge();
    }

    void restore() override {
        UITutorialStep::restore();
        if (m_chargeEnergy)
            m_chargeEnergy->startCharge();
    }

    // The message can come while the step is not shown, hence the first test. With awaitedEnergy
    // at 2, a count of 1 leaves the step up and 2 or more ends it. The count is looked at when a
    // message arrives, not when the step shows.
    void onRefreshEnergy(const LocalItemPtr& energy) {
        if (isShown() && energy->count() >= awaitedEnergy)
            activeNextStep();
    }

    Ref<UIChargeEnergy> m_chargeEnergy;
};

// Two empty types, so that each can be registered under a name of its own.
class UITutorialStepSpawnSoldier : public UITutorialStepKeepButton {};
class UITutorialStepContinueSpawnSoldier : public UITutorialStepKeepButton {};

class UITutorialStepEnergyUpgrade : public UITutorialStepButton {
    void onClick() override {
        cancel();
        UIHelper::instance()->closePanel(enumName(eResource::UIEnergyPopUp));
        activeNextStep();
    }
};

// Marks a target that takes two taps.
class UITutorialClickCount : public Component {};

// Lets the battle run until the next wave can be called.
class UITutorialStepWaveSkip : public UITutorialStepButton {
public:
    static void describe(Fields<UITutorialStepWaveSkip>& f) {
        f("m_monsterSign", &UITutorialStepWaveSkip::m_monsterSign);
        f("m_clickCountParent", &UITutorialStepWaveSkip::m_clickCountParent);
    }

    // The sign places itself.
    void follow() override {}

private:
    void awaitMoment() override { startRoutine(coAwaitWaveEnd()); }

    Routine coAwaitWaveEnd() {
        while (!m_monsterSign->isNextWaveWaiting())
            co_await nextFrame();
        show();
        // The mark is made only after the wait, and stays until restore destroys it.
        m_clickCount =
            GameResourceHelper::getInstance()->instantiate<UITutorialClickCount>(eResource::UITutorialClickCount);
        UIHelper::setParent(m_clickCountParent, m_clickCount->object(), SetParentOption::notFullAndReset());
    }

    void restore() override {
        UITutorialStepButton::restore();
        m_clickCount->object().destroy();
        // When the target is itself about to be destroyed, the sign is left as it is.
        if (!target().isDoomed())
            m_monsterSign->resume();
    }

    Ref<UIScreenMonsterSign> m_monsterSign;
    Ref<Object> m_clickCountParent;
    Ref<UITutorialClickCount> m_clickCount;
};

class UITutorialStepSelectTower : public UITutorialStepScrollItem<UIDeployTowerScrollItem> {
    bool isWanted() const override { return m_scrollItem->id() == 1; }
};

class UITutorialStepCloseUpgradePanel : public UITutorialStepPointDown {
public:
    static void describe(Fields<UITutorialStepCloseUpgradePanel>& f) {
        f("m_upgradePanel", &UITutorialStepCloseUpgradePanel::m_upgradePanel);
    }

private:
    // Closing hangs on restore rather than on the press, so the panel closes whichever way the
    // step is put back.
    void restore() override {
        UITutorialStepPointDown::restore();
        if (m_upgradePanel)
            m_upgradePanel->onClose();
    }

    Ref<UIUpgradePanel> m_upgradePanel;
};

// Holds the skill back until the hero has something to use it on.
class UITutorialStepHeroSkill : public UITutorialStepButton {
    void awaitMoment() override { startRoutine(coAwaitAttack()); }
    // Undoes the disabling in coAwaitAttack when the wait is cut short; without it the skill
    // button would stay disabled.
    void stopWaiting() override { setInteractableButton(true); }

    static bool isHeroAttacking() {
        const auto hero = EntityHelper::instance()->getHero();
        // A dead hero is ruled out before its motion is asked for.
        return !Entity::checkIsDead(hero) && hero->isCurMotion(eEntityMotion::Attack);
    }

    Routine coAwaitAttack() {
        setInteractableButton(false);
        while (!isHeroAttacking())
            co_await nextFrame();
        // The button must work again by the time the step shows, since a click on it is what ends
        // the step.
        setInteractableButton(true);
        show();
    }
};

REGISTER_COMPONENT(UITutorialStepFight);
REGISTER_COMPONENT(UITutorialStepEnergyCharging);
REGISTER_COMPONENT(UITutorialStepSpawnSoldier);
REGISTER_COMPONENT(UITutorialStepContinueSpawnSoldier);
REGISTER_COMPONENT(UITutorialStepEnergyUpgrade);
REGISTER_COMPONENT(UITutorialClickCount);
REGISTER_COMPONENT(UITutorialStepWaveSkip);
REGISTER_COMPONENT(UITutorialStepSelectTower);
REGISTER_COMPONENT(UITutorialStepCloseUpgradePanel);
REGISTER_COMPONENT(UITutorialStepHeroSkill);

} // namespace Game
