#pragma once

#include "game/world/scene/GameScene.h"

// The scenes that do one thing and load the next.
namespace Game {

// Brings the helpers that live for the run.
class InitScene : public GameScene {
public:
    void initialize(const SceneLoadDataPtr& loadData) override;
};

// Logs in, and goes on to the lobby or, for a new player, to the first stage.
class StartScene : public GameScene {
public:
    void initialize(const SceneLoadDataPtr& loadData) override;

private:
    static void requestLogin(bool isAppStart);
};

// Starts over after a change of language or a cloud load.
class RestartScene : public GameScene {
public:
    void initialize(const SceneLoadDataPtr& loadData) override;
};

} // namespace Game
