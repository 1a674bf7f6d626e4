/*
 * Pairs each scene loader with the prefab of its loading screen and the class expected on it. All
 * go through createScreen, which returns an empty reference if the screen is missing or of another
 * class.
 */
#include "game/world/loader/GameSceneLoaders.h"

#include "game/world/loader/LoadingScreens.h"

namespace Game {
namespace {

// A screen of another class counts as none, and must not stay over the game.
template <class Screen>
Ref<UISceneLoader> createScreen(const std::string& path) {
    // Held by its base type, so that a screen of the wrong class can still be destroyed.
    const Ref<UISceneLoader> screen = UISceneLoader::create(path);
    if (screen && !screen.as<Screen>())
        screen->destroy();
    return screen.as<Screen>();
}

} // namespace

Ref<UISceneLoader> EmptySceneLoader::createUILoader() {
    return createScreen<UIEmptySceneLoader>("UI/Prefab/UIEmptySceneLoader");
}

Ref<UISceneLoader> GameSceneLoader::createUILoader() {
    return createScreen<UIGameSceneLoader>("UI/Prefab/UIGameSceneLoader");
}

Ref<UISceneLoader> LobbySceneLoader::createUILoader() {
    return createScreen<UILobbySceneLoader>("UI/Prefab/UILobbySceneLoader");
}

Ref<UISceneLoader> StageSceneLoader::createUILoader() {
    return createScreen<UIStageSceneLoader>("UI/Prefab/UIStageSceneLoader");
}

} // namespace Game
