#pragma once

#include "game/world/scene/GameSceneLoadData.h"
#include "zelnor/scene/WorldScene.h"

namespace Game {

// The base of the world half of every scene of the game.
class GameScene : public WorldScene {
public:
    virtual void setQualitySettings();
};

} // namespace Game
