#pragma once

#include "game/world/SceneStates.h"
#include "zelnor/common/StateMachine.h"

namespace Game {
using namespace Zelnor;

// A case for each eStageSceneState. docs/scenes.md has the transitions.
class StageSceneStateMachine : public StateMachine {
public:
    void initialize() override;
};

} // namespace Game
