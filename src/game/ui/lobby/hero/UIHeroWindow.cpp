/*
 * Fills the hero window from the selected hero and passes that hero on to the four panels. The
 * hero comes either from the request made in initialize or from a SelectHero message, and both
 * paths end in setHero. Levelling up does not pass through here: the hero panel redraws itself and
 * tells the others by message.
 */
#include "game/ui/lobby/hero/UIHeroWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalHero.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/lobby/equipment/UIHeroWindowEquipment.h"
#include "game/ui/lobby/equipment/UIHeroWindowEquipmentSlots.h"
#include "game/ui/lobby/hero/UIHeroWindowFragment.h"
#include "game/ui/lobby/hero/UIHeroWindowHero.h"

namespace Game {

REGISTER_COMPONENT(UIHeroWindow);

void UIHeroWindow::describe(Fields<UIHeroWindow>& f) {
    f("m_hero", &UIHeroWindow::m_hero)("m_fragment", &UIHeroWindow::m_fragment);
    f("m_equipment", &UIHeroWindow::m_equipment)("m_equipmentSlots", &UIHeroWindow::m_equipmentSlots);
}

void UIHeroWindow::onCreated() {
    registMessage(eUIMessage::SelectHero, &UIHeroWindow::setHero);
}

void UIHeroWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    GameLocalDataHelper::getInstance()->requestGetSelectHero([this](const auto& hero) {
        // The panels are given the hero before the tutorial check, which runs on opening and not
        // on a later change of hero.
        setHero(hero);
        checkTutorial();
    });
}

void UIHeroWindow::checkTutorial() {
    UITutorialHelper::check({eTutorialId::HeroMenu, eTutorialId::Equipment});
}

void UIHeroWindow::Dispose() {
    m_hero->Dispose();
    UIGameWindow::Dispose();
}

void UIHeroWindow::setHero(const std::shared_ptr<LocalHero>& hero) {
    // False because this is a change of hero and not an upgrade, so the stats appear without
    // counting up.
    m_hero->setHero(*hero, false);
    m_fragment->initialize();
    m_equipment->initialize(hero->id());
    m_equipmentSlots->initialize(hero);
}

} // namespace Game
