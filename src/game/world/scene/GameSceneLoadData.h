#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "game/common/StageEnums.h"
#include "zelnor/scene/SceneLoadData.h"

// What each scene is told when it is loaded.
namespace Game {
using namespace Engine;
using namespace Zelnor;

// Each is the file of its name in Scene/.
NAMED_ENUM(eScene, Init, Logo, Start, Lobby, Stage, Restart, AFK);
NAMED_ENUM(eLobbyEnterActivate, None, OpenHeroWindow, OpenAccountWindow, OpenOrganizeWindow);
NAMED_ENUM(eStageEnterStatus, Normal, Retry);

struct GameSceneLoadData : SceneLoadData {};

struct StartSceneLoadData : GameSceneLoadData {
    bool isAppStart = false;
};

struct LobbySceneLoadData : GameSceneLoadData {
    bool isStartApp = false;
    bool isShowLastStage = false;
    eLobbyEnterActivate lobbyEnterActivate = eLobbyEnterActivate::None;
    // The player comes from a lost battle.
    bool isFail = false;
};

struct StageSceneLoadData : GameSceneLoadData {
    int stageId = 0;
    eStageDifficulty difficulty = eStageDifficulty::None;
    eStageEnterStatus enterStatus = eStageEnterStatus::Normal;
    bool isEncourageCard = false;
};

struct RestartSceneLoadData : GameSceneLoadData {
    bool isLoadTable = false;
};

// Throws when the scene was not loaded by its own operation of GameSceneHelper.
template <class T>
const T& loadDataAs(const SceneLoadDataPtr& loadData) {
    const T* data = dynamic_cast<const T*>(loadData.get());
    if (!data)
        fail("this scene needs a {}", typeName(typeid(T)));
    return *data;
}

} // namespace Game
