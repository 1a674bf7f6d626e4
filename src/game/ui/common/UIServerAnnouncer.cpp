/*
 * Subscribes to three signals of the local server and turns them into message boxes, sounds, UI
 * messages and badge refreshes, so the server code need not call the UI itself.
 */
#include "game/ui/common/UIServerAnnouncer.h"

#include "game/common/SoundIds.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"

namespace Game {

REGISTER_COMPONENT(UIServerAnnouncer);

namespace {

// The text arrives ready to show, hence openCenterMsgBox and not openErrorMsgBox, which would look
// it up as a code.
void showError(const std::string& text) {
    GameUIHelper::getInstance()->openCenterMsgBox("", text);
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::Error));
}

void announceMission() {
    UIComponent::sendMessage(eUIMessage::UpdateMission);
    GameUINotificationHelper::getInstance()->refreshMissions();
}

void announcePackages(const OrderedSet<int>& packageShopIds) {
    UIComponent::sendMessage(eUIMessage::NewPackageShopItem, packageShopIds);
}

} // namespace

void UIServerAnnouncer::onCreated() {
    // The server component has to be on the same object before this one is created, since the
    // result is dereferenced at once.
    GameLocalDataHelper& server = *object().get<GameLocalDataHelper>();
    m_subscriptions.push_back(server.errorShown.subscribe(showError));
    m_subscriptions.push_back(server.missionCleared.subscribe(announceMission));
    m_subscriptions.push_back(server.packagesUnlocked.subscribe(announcePackages));
}

} // namespace Game
