#include "game/world/scene/LobbyScene.h"

namespace Game {

REGISTER_COMPONENT(LobbyScene);

void LobbyScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    setQualitySettings();
}

} // namespace Game
