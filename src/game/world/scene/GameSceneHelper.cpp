/*
 * Turns each scene change into a load record and a choice of loader. addressedTo stamps the record
 * with its scene, the load methods fill in the rest, and load or asyncLoad takes it on; the loader
 * type decides which screen covers the change.
 */
#include "game/world/scene/GameSceneHelper.h"

#include "game/world/loader/GameSceneLoaders.h"

namespace Game {

REGISTER_COMPONENT(GameSceneHelper);

namespace {

// Takes the record by value, so the caller's own stays untouched, and overwrites whatever scene it
// named. The result keeps the full type T with its extra fields.
template <class T>
std::shared_ptr<T> addressedTo(eScene scene, T data = {}) {
    data.scene = toInt(scene);
    data.sceneName = enumName(scene);
    return std::make_shared<T>(std::move(data));
}

} // namespace

void GameSceneHelper::loadStartScene(bool isAppStart) {
    const auto data = addressedTo<StartSceneLoadData>(eScene::Start);
    data->isAppStart = isAppStart;
    asyncLoad<GameSceneLoader>(data, true);
}

void GameSceneHelper::loadLobbyScene(const LobbySceneLoadData& data) {
    // Only the way in from the app's start uses the lobby screen; later returns use the stage's
    // gates.
    if (data.isStartApp)
        asyncLoad<LobbySceneLoader>(addressedTo(eScene::Lobby, data), false);
    else
        asyncLoad<StageSceneLoader>(addressedTo(eScene::Lobby, data), false);
}

void GameSceneHelper::loadStageScene(int stageId, eStageDifficulty difficulty, eStageEnterStatus enterStatus,
                                     bool isEncourageCard) {
    const auto data = addressedTo<StageSceneLoadData>(eScene::Stage);
    data->stageId = stageId;
    data->difficulty = difficulty;
    data->enterStatus = enterStatus;
    data->isEncourageCard = isEncourageCard;
    asyncLoad<StageSceneLoader>(data, false);
}

void GameSceneHelper::loadAFKScene() {
    // Has no fields of its own to pass, so the general overload builds the record, with default
    // state 0 and no arguments.
    asyncLoad<StageSceneLoader>(eScene::AFK, false);
}

void GameSceneHelper::loadRestartScene(bool isLoadTable, bool isImmediately) {
    const auto data = addressedTo<RestartSceneLoadData>(eScene::Restart);
    data->isLoadTable = isLoadTable;
    load<EmptySceneLoader>(data, isImmediately);
}

SceneLoadDataPtr GameSceneHelper::makeData(eScene scene, std::string additiveSceneName, int defaultState,
                                           Args defaultArgs) {
    const auto data = addressedTo<GameSceneLoadData>(scene);
    data->additiveSceneName = std::move(additiveSceneName);
    data->defaultState = defaultState;
    data->defaultArgs = std::move(defaultArgs);
    return data;
}

} // namespace Game
