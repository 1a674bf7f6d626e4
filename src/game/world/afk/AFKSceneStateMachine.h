#pragma once

#include "game/world/SceneStates.h"
#include "zelnor/common/StateMachine.h"

namespace Game {

using namespace Zelnor;

// A case for each eAFKSceneState. docs/scenes.md has the transitions.
class AFKSceneStateMachine : public StateMachine {
public:
    // Whether a unit or a screen may ask for that change. The last shot of a fallen hero must not start a new round.
    static bool accepts(eAFKSceneState from, eAFKSceneState to);

    void initialize() override;
};

} // namespace Game
