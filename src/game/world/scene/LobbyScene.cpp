/*
 * Decides what opens over the lobby when it is entered, from the LobbySceneLoadData that the scene
 * was loaded with. The tutorial is asked first, and the rest happens in its callback. If no
 * tutorial is active, the requested window opens, or else a lost battle may bring up the upgrade
 * tip. The hero window and the tip also depend on an answer of the local server.
 */
#include "game/world/scene/LobbyScene.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AccountPackets.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"

namespace Game {

REGISTER_COMPONENT(LobbyScene);

void LobbyScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    setQualitySettings();
    const auto& data = loadDataAs<LobbySceneLoadData>(loadData);
    checkTutorial([&](bool isActive) {
        // An active tutorial keeps the lobby to itself, so neither a window nor the tip opens over
        // it.
        if (isActive)
            return;
        // The requested window wins over the tip: with OpenHeroWindow and isFail both set, the tip
        // is not even asked for.
        if (data.lobbyEnterActivate != eLobbyEnterActivate::None)
            activateEnterLobby(data.lobbyEnterActivate);
        else if (data.isFail)
            requestIsShowUpgradeTip();
    });
}

void LobbyScene::checkTutorial(const std::function<void(bool)>& callback) {
    UITutorialHelper::check({eTutorialId::WorldMap, eTutorialId::Account}, 0, callback);
}

void LobbyScene::activateEnterLobby(eLobbyEnterActivate lobbyEnterActivate) {
    switch (lobbyEnterActivate) {
    case eLobbyEnterActivate::OpenHeroWindow: return openHeroWindow();
    case eLobbyEnterActivate::OpenAccountWindow: return GameUIHelper::getInstance()->openAccountWindow();
    case eLobbyEnterActivate::OpenOrganizeWindow: return GameUIHelper::getInstance()->openOrganizeWindow(eEntity::None);
    case eLobbyEnterActivate::None: return;
    }
}

// The one window of activateEnterLobby that can be locked. While its content is locked nothing
// opens, and the player just stays in the lobby.
void LobbyScene::openHeroWindow() {
    GameLocalDataHelper::getInstance()->requestGetIsContentLock(eUnlockContentType::HeroMenu, [](bool isLock, int) {
        if (!isLock)
            GameUIHelper::getInstance()->openHeroWindow();
    });
}

void LobbyScene::requestIsShowUpgradeTip() {
    GameLocalDataHelper::getInstance()->request(Req_IsShowUpgradeTip{}, [](const Res_IsShowUpgradeTip& res) {
        // A failed request counts as no tip.
        if (res.isSuccess() && res.isShow)
            openUpgradeTipWindow();
    });
}

void LobbyScene::openUpgradeTipWindow() {
    GameUIHelper::getInstance()->openGameWindow(eResource::UIUpgradeTipWindow, eUILayer::Medium);
}

} // namespace Game
