/*
 * Registers the stage's states under the keys that setCase() takes. A value added to
 * eStageSceneState needs its own addCase() here before anything switches to it.
 */
#include "game/world/stage/StageSceneStateMachine.h"

#include "game/world/stage/BattleCases.h"
#include "game/world/stage/PreparationCases.h"

namespace Game {

void StageSceneStateMachine::initialize() {
    using enum eStageSceneState;
    addCase<StageSceneStateInitCase>(Init);
    addCase<StageSceneStateIntroEventCase>(IntroEvent);
    addCase<StageSceneStateReadyCase>(Ready);
    addCase<StageSceneStateBattleCase>(Battle);
    addCase<StageSceneStateBattleSuccessCase>(BattleSuccess);
    addCase<StageSceneStateBattleFailCase>(BattleFail);
    addCase<StageSceneStateRetryCase>(Retry);
    addCase<StageSceneStateContinueCase>(Continue);
}

} // namespace Game
