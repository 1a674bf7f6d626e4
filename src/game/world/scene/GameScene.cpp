/*
 * Lets game scenes apply the graphic quality from the game options.
 */
#include "game/world/scene/GameScene.h"

#include "engine/render/Quality.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalGameOption.h"

namespace Game {

REGISTER_COMPONENT(GameScene);

void GameScene::setQualitySettings() {
    // The level is set in the callback, once the option is there.
    GameLocalDataHelper::getInstance()->requestGetGameOption(
        [](const auto& option) { service<Quality>().level = toInt(option->graphicQuality()); });
}

} // namespace Game
