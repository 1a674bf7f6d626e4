/*
 * Answers which scene and battle state the game is in and shakes the stage's camera, with each
 * query giving false when the scene it asks about is absent.
 */
#include "game/common/GameHelper.h"
#include "game/world/SceneStates.h"
#include "game/world/scene/GameSceneLoadData.h"
#include "game/world/stage/StageScene.h"
#include "zelnor/scene/SceneHelper.h"

namespace Game {

namespace GameHelper {
namespace {

bool isCurrentScene(eScene scene) {
    // The null check comes first, so a call made without a scene helper answers false.
    return !SceneHelper::isNullInstance() && SceneHelper::instance()->isCurrentScene(scene);
}

} // namespace

bool isStageScene() {
    return isCurrentScene(eScene::Stage);
}

bool isAFKScene() {
    return isCurrentScene(eScene::AFK);
}

bool isBattleState() {
    const auto stage = WorldScene::instance<StageScene>();
    return stage && stage->isCurStateMachineCase(eStageSceneState::Battle);
}

void runCameraShake() {
    if (const auto stage = WorldScene::instance<StageScene>())
        stage->shakeCamera();
}

} // namespace GameHelper

} // namespace Game
