#pragma once

#include "zelnor/scene/SceneLoader.h"
#include "zelnor/scene/UISceneLoader.h"

// The scene loaders, which differ only in their loading screen.
namespace Game {
using namespace Zelnor;

class EmptySceneLoader : public SceneLoader {
    Ref<UISceneLoader> createUILoader() override;
};

class GameSceneLoader : public SceneLoader {
    Ref<UISceneLoader> createUILoader() override;
};

class LobbySceneLoader : public SceneLoader {
    Ref<UISceneLoader> createUILoader() override;
};

class StageSceneLoader : public SceneLoader {
    Ref<UISceneLoader> createUILoader() override;
};

} // namespace Game
