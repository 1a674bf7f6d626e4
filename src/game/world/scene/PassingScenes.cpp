/*
 * Holds three scenes that pass the player on without a screen of their own here. InitScene loads
 * the logo, StartScene logs in and picks the stage or the lobby, and RestartScene refreshes tables
 * and sound before it goes back to the start scene. StartScene and RestartScene read their load
 * data through loadDataAs, so they must be loaded with their own type.
 */
#include "game/world/scene/PassingScenes.h"

#include "engine/assets/Scenes.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AccountPackets.h"
#include "game/settings/AppSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/world/scene/GameSceneHelper.h"

namespace Game {

REGISTER_COMPONENT(InitScene);
REGISTER_COMPONENT(StartScene);
REGISTER_COMPONENT(RestartScene);

void InitScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    // Scenes are loaded by name, so the enumerator has to be spelled like the scene.
    service<Scenes>().load(enumName(eScene::Logo));
}

void StartScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    requestLogin(loadDataAs<StartSceneLoadData>(loadData).isAppStart);
}

void StartScene::requestLogin(bool isAppStart) {
    const auto server = GameLocalDataHelper::getInstance();
    server->request(Req_Login{.isAppStart = isAppStart}, [&](const Res_Login& res) {
        // A failed login loads nothing from here.
        if (!res.isSuccess())
            return;
        // A player still in the soldier tutorial skips the lobby and goes to stage 1 on Easy.
        if (res.isActiveSoldierTutorial)
            return server->enterStage(1, eStageDifficulty::Easy);
        LobbySceneLoadData data;
        data.isStartApp = true;
        data.isShowLastStage = true;
        GameSceneHelper::getInstance()->loadLobbyScene(data);
    });
}

void RestartScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    // Only a restart that asks for it reads the tables again, and this comes before the start
    // scene and its login.
    if (loadDataAs<RestartSceneLoadData>(loadData).isLoadTable)
        GameTableHelper::instance().initialize(AESSettings::instance()->table);
    // A cloud load brings its own volumes.
    GameSoundHelper::getInstance()->initialize();
    GameSceneHelper::getInstance()->loadStartScene(false);
}

} // namespace Game
