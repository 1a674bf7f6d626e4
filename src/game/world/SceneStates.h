/*
 * Names the states of the stage scene and of the idle scene.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Game {

NAMED_ENUM(eStageSceneState, Init, Ready, IntroEvent, Battle, BattleSuccess, BattleFail, Retry, Continue);
NAMED_ENUM(eAFKSceneState, Init, Ready, Battle, Respite, Fail, Result);

} // namespace Game
