#pragma once

#include "game/server/GameLocalDataHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/SceneStates.h"
#include "game/world/scene/GameSceneHelper.h"
#include "support/EngineTest.h"

namespace Game {

// The whole game, from its first scene on.
class GameTest : public Testing::EngineTest {
protected:
    static GameLocalDataHelper& server() { return *GameLocalDataHelper::getInstance(); }
    static GameSceneHelper& scenes() { return *GameSceneHelper::getInstance(); }
    // -1 in any other scene.
    static eStageSceneState stageState();
    // Null when it is not on screen.
    static Ref<Object> shown(std::string_view target);

    // Only loads the first scene.
    void launch();
    // Each returns when the loading screen has gone. A new player is taken to stage 1, but shown no tutorial.
    void startUp();
    void enterStage(int stageId);
    void awaitLoadingScreen();

    // The arguments of each such message from now to the end of the scene.
    std::shared_ptr<std::vector<Args>> record(eUIMessage message);
};

} // namespace Game
