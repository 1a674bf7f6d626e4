#pragma once

#include "game/world/scene/GameScene.h"

namespace Game {

// The world half of the lobby: it opens whatever the player came back for.
class LobbyScene : public GameScene {
public:
    void initialize(const SceneLoadDataPtr& loadData) override;
};

} // namespace Game
