#pragma once

#include "engine/ui/UiGroup.h"
#include "game/common/ResourceIds.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

class UIChargeEnergy;
class UISoldierSpawnButtons;
class UIStageHeroMenu;

// A menu along the bottom edge, which makes way for the choice of cards.
class UIStageBottomMenu : public UIComponent {
public:
    static void describe(Fields<UIStageBottomMenu>& f) { f("m_canvasGroup", &UIStageBottomMenu::m_canvasGroup); }

    void onCreated() override;
    void initialize() { loadMenu(); }
    // Into the corner that the player's layout asks for.
    virtual void loadMenu() = 0;

private:
    void show(bool isShow);

    Ref<UiGroup> m_canvasGroup;
};

// Energy and soldiers, which are shown from the end of the intro on.
class UIStageBottomCommonMenu : public UIStageBottomMenu {
public:
    struct Anchor {
        static void describe(Fields<Anchor>& f) {
            f("chargeEnergy", &Anchor::chargeEnergy)("soldierSpawnButtons", &Anchor::soldierSpawnButtons);
        }

        Ref<Object> chargeEnergy;
        Ref<Object> soldierSpawnButtons;
    };

    static void describe(Fields<UIStageBottomCommonMenu>& f) {
        f("m_rb", &UIStageBottomCommonMenu::m_rb)("m_lb", &UIStageBottomCommonMenu::m_lb);
    }

    void loadMenu() override;
    void createSoldierSpawnButton();
    void beginLoad(int energy);
    void beginBattle();
    void endBattle();

    Ref<UIChargeEnergy> chargeEnergy() const { return m_chargeEnergy; }
    Ref<Object> soldierSpawnButtons() const;

private:
    void loadMenu(eResource chargeEnergyResourceId, eResource spawnButtonsResourceId, const Anchor& anchor);

    Anchor m_rb;
    Anchor m_lb;
    Ref<UIChargeEnergy> m_chargeEnergy;
    Ref<UISoldierSpawnButtons> m_soldierSpawnButtons;
};

// The hero's controls, which are shown once the battle has begun.
class UIStageBottomBattleMenu : public UIStageBottomMenu {
public:
    static void describe(Fields<UIStageBottomBattleMenu>& f);

    void loadMenu() override;
    void beginBattle();
    void endBattle();
    void beginContinue();
    void onDebugWin();

private:
    void loadMenu(eResource heroMenuResourceId, Ref<Object> heroMenuParent);

    Ref<Object> m_rb;
    Ref<Object> m_lb;
    Ref<UIStageHeroMenu> m_heroMenu;
};

} // namespace Game
