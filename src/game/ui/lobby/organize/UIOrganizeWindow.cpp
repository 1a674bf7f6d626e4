/*
 * Sets up the line-up panels of the window, opens the one that the caller asked for, and reports
 * each choice of a preset to the local data.
 */
#include "game/ui/lobby/organize/UIOrganizeWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/OrganizePackets.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/ui/lobby/organize/UIEntityOrganize.h"

namespace Game {

REGISTER_COMPONENT(UIOrganizeWindow);

void UIOrganizeWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    // All panels are initialized before the second loop calls onOrganize on one of them. When no
    // panel has the requested type, none is opened.
    for (const auto& panel : m_organizes)
        panel->initialize(false, 1, &requestSelectOrganizePreset);
    for (const auto& panel : m_organizes)
        if (panel->entityType() == data.as<UIOrganizeWindowData>().showOrganizeEntityType)
            panel->onOrganize();
}

void UIOrganizeWindow::requestSelectOrganizePreset(eEntity entityType, int presetIndex) {
    GameLocalDataHelper::getInstance()->request(
        Req_SelectOrganzePreset{.entityType = entityType, .presetIndex = presetIndex},
        [&](const Res_SelectOrganzePreset&) {
            // Choosing a preset of towers does not set off the tutorial check.
            if (entityType == eEntity::Soldier)
                UITutorialHelper::check({eTutorialId::Organize});
        });
}

} // namespace Game
