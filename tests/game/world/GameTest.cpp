/*
 * Starts the game and steps it until a scene is ready for a test to act on. Readiness is read off
 * the screen: a loader object has to appear and then go. Whatever changes the scene must therefore
 * come just before the wait, as it does in startUp and enterStage.
 */
#include "game/world/GameTest.h"

#include "engine/assets/Scenes.h"
#include "engine/platform/HostSystem.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/world/stage/StageScene.h"
#include "playtest/Targets.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

eStageSceneState GameTest::stageState() {
    const auto stage = WorldScene::instance<StageScene>();
    return static_cast<eStageSceneState>(stage ? stage->getCurStateMachineCase() : -1);
}

Ref<Object> GameTest::shown(std::string_view target) {
    const auto found = Playtest::findTargets(target);
    return found.empty() ? nullptr : found.front();
}

void GameTest::launch() {
    Logx::setMinimumLevel(Logx::eLevel::Error);
    service<HostSystem>().setNetworkReachable(true);
    service<Scenes>().load("Init");
}

void GameTest::startUp() {
    launch();
    awaitLoadingScreen();
    if (!UITutorialHelper::isNullInstance())
        UITutorialHelper::instance()->object().destroy();
}

void GameTest::enterStage(int stageId) {
    server().enterStage(stageId, eStageDifficulty::Easy);
    awaitLoadingScreen();
}

void GameTest::awaitLoadingScreen() {
    const auto isLoading = [] { return shown("UIStageSceneLoader") || shown("UILobbySceneLoader"); };
    // Waiting only for the loader's absence would succeed at once, before it has opened.
    ASSERT_TRUE(stepUntil(isLoading));
    ASSERT_TRUE(stepUntil([&] { return !isLoading(); }));
}

// The listener and the caller share the vector, so it stays valid for the test after the listener
// is gone.
std::shared_ptr<std::vector<Args>> GameTest::record(eUIMessage message) {
    auto heard = std::make_shared<std::vector<Args>>();
    Object::create("Listener")->add<UIComponent>()->registMessage(message, [heard](const Args& args) {
        heard->push_back(args);
    });
    return heard;
}

} // namespace Game
