#pragma once

#include "game/world/scene/GameScene.h"

namespace Game {

// The world half of the lobby.
class LobbyScene : public GameScene {
public:
    void initialize(const SceneLoadDataPtr& loadData) override;
};

} // namespace Game
