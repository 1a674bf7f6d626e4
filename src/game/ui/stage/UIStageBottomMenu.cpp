/*
 * Loads the stage's bottom menus into the corners that the player's layout calls for, and passes
 * the battle's phases on to them. In each menu the public loadMenu picks the resource and the
 * corner, and the private one loads the widgets. Those references are used unchecked afterwards,
 * so loadMenu must come before the other calls. Both menus also answer one message that shows or
 * hides them.
 */
#include "game/ui/stage/UIStageBottomMenu.h"

#include "game/helper/GameMsgHelper.h"
#include "game/settings/DebugSettings.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/energy/UIChargeEnergy.h"
#include "game/ui/stage/hero/UIStageHeroMenu.h"
#include "game/ui/stage/soldier/UISoldierSpawnButtons.h"

namespace Game {

REGISTER_COMPONENT(UIStageBottomCommonMenu);
REGISTER_COMPONENT(UIStageBottomBattleMenu);

void UIStageBottomMenu::onCreated() {
    registMessage(eUIMessage::ShowStageBottomMenu, &UIStageBottomMenu::show);
}

void UIStageBottomMenu::show(bool isShow) {
    m_canvasGroup->alpha = isShow ? 1 : 0;
    // A group at alpha 0 could still take taps, so both flags change with it. The object itself
    // stays active.
    m_canvasGroup->isInteractable = m_canvasGroup->blocksHits = isShow;
}

void UIStageBottomCommonMenu::loadMenu() {
    // Layout A puts energy and soldiers on the left and any other puts them on the right; the
    // hero's menu takes the opposite side, so the two do not share a corner.
    if (chosenStageLayout() == eStageLayout::A)
        loadMenu(eResource::UIChargeEnergyLeft, eResource::UISoldierSpawnButtonsLeft, m_lb);
    else
        loadMenu(eResource::UIChargeEnergyRight, eResource::UISoldierSpawnButtonsRight, m_rb);
}

void UIStageBottomCommonMenu::loadMenu(eResource chargeEnergyResourceId, eResource spawnButtonsResourceId,
                                       const Anchor& anchor) {
    m_chargeEnergy = loadWidget<UIChargeEnergy>(chargeEnergyResourceId, anchor.chargeEnergy);
    // Gives the gauge a start at 0 until the stage's loading calls beginLoad with the real amount.
    beginLoad(0);
    m_soldierSpawnButtons = loadWidget<UISoldierSpawnButtons>(spawnButtonsResourceId, anchor.soldierSpawnButtons);
}

void UIStageBottomCommonMenu::createSoldierSpawnButton() {
    // Loading the widget does not create the buttons; that is this separate step.
    m_soldierSpawnButtons->create();
}

void UIStageBottomCommonMenu::beginLoad(int energy) {
    m_chargeEnergy->initialize(energy);
}

void UIStageBottomCommonMenu::beginBattle() {
    m_chargeEnergy->beginBattle();
}

void UIStageBottomCommonMenu::endBattle() {
    m_chargeEnergy->endBattle();
}

Ref<Object> UIStageBottomCommonMenu::soldierSpawnButtons() const {
    return m_soldierSpawnButtons->object();
}

void UIStageBottomBattleMenu::describe(Fields<UIStageBottomBattleMenu>& f) {
    f("m_rb", &UIStageBottomBattleMenu::m_rb)("m_lb", &UIStageBottomBattleMenu::m_lb);
    f.method("onDebugWin", &UIStageBottomBattleMenu::onDebugWin);
}

void UIStageBottomBattleMenu::loadMenu() {
    if (chosenStageLayout() == eStageLayout::A)
        loadMenu(eResource::UIStageHeroMenuRight, m_rb);
    else
        loadMenu(eResource::UIStageHeroMenuLeft, m_lb);
}

void UIStageBottomBattleMenu::loadMenu(eResource heroMenuResourceId, Ref<Object> heroMenuParent) {
    m_heroMenu = loadWidget<UIStageHeroMenu>(heroMenuResourceId, heroMenuParent);
}

void UIStageBottomBattleMenu::beginBattle() {
    m_heroMenu->beginBattle();
}

void UIStageBottomBattleMenu::endBattle() {
    m_heroMenu->endBattle();
}

void UIStageBottomBattleMenu::beginContinue() {
    m_heroMenu->beginContinue();
}

void UIStageBottomBattleMenu::onDebugWin() {
    // Outside debug mode the call does nothing.
    if (DebugSettings::instance()->isDebug())
        GameMsgHelper::instance()->setStageSceneState(eStageSceneState::BattleSuccess, Args(false));
}

} // namespace Game
