#pragma once

#include "game/world/scene/GameScene.h"

namespace Game {

// The world half of the lobby. It opens the window that the player was sent here for.
class LobbyScene : public GameScene {
public:
    void initialize(const SceneLoadDataPtr& loadData) override;

private:
    static void checkTutorial(const std::function<void(bool isActive)>& callback);
    static void activateEnterLobby(eLobbyEnterActivate lobbyEnterActivate);
    static void openHeroWindow();
    static void requestIsShowUpgradeTip();
    static void openUpgradeTipWindow();
};

} // namespace Game
