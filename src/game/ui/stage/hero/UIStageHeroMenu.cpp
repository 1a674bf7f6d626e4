/*
 * Prepares the hero controls for a battle and switches the menu between its dead and alive motions
 * as the hero falls and spawns.
 */
#include "game/ui/stage/hero/UIStageHeroMenu.h"

#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/hero/UIHeroControlPad.h"
#include "game/ui/stage/hero/UIHeroFollowCamera.h"
#include "game/ui/stage/hero/UIHeroSkill.h"
#include "game/ui/stage/hero/UIHeroSpawn.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(UIStageHeroMenu);

void UIStageHeroMenu::describe(Fields<UIStageHeroMenu>& f) {
    using Self = UIStageHeroMenu;
    f("m_animator", &Self::m_animator)("m_heroSkill", &Self::m_heroSkill)("m_heroControlPad", &Self::m_heroControlPad);
    f("m_heroSpawn", &Self::m_heroSpawn)("m_heroFollowCamera", &Self::m_heroFollowCamera);
}

void UIStageHeroMenu::onCreated() {
    registMessage(eUIMessage::CompleteSpawnHero, [this](const Args&) { playMotion(eMotion::Alive, 0); });
    registMessage(eUIMessage::DeadHero, [this](const Args&) { playMotion(eMotion::Dead, 0); });
}

void UIStageHeroMenu::beginBattle() {
    // In a stage that does not let the hero in, the menu is hidden and its parts are not
    // initialized.
    if (!StageHelper::instance().isEntranceObject(eStageEntranceObject::Hero))
        return object().setActive(false);
    m_heroSkill->initalize();
    m_heroControlPad->initialize();
    m_heroSpawn->initialize();
    m_heroFollowCamera->initialize();
    // Time 1 enters the motion at its end, so the battle opens in the dead layout without playing
    // the change.
    playMotion(eMotion::Dead, 1);
}

void UIStageHeroMenu::endBattle() {
    m_heroFollowCamera->setOff();
}

void UIStageHeroMenu::beginContinue() {
    // Lets the hero be bought again even if no DeadHero message has cleared the flag.
    m_heroSpawn->resetSpawnHero();
}

} // namespace Game
