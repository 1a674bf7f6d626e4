/*
 * Asks the local server for permission first and changes the scene or its state only when the
 * answer is a success. After a failure the game stays where it is, and the caller gets no word of
 * it from here.
 */
#include "game/helper/GameMsgHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AFKPackets.h"
#include "game/server/packet/BattlePackets.h"
#include "game/world/scene/GameSceneHelper.h"

namespace Game {

void GameLocalDataHelper::requestEnterStage(int stageId, eStageDifficulty difficulty) {
    onSuccess(Req_EnterStage{.stageId = stageId, .difficulty = difficulty}, [&](const auto&) {
        // The stage id and difficulty are the caller's own arguments, not values from the
        // response.
        GameSceneHelper::getInstance()->loadStageScene(stageId, difficulty, eStageEnterStatus::Normal, false);
    });
}

void GameLocalDataHelper::requestEnterAFK() {
    onSuccess(Req_EnterAFK{}, [](const auto&) { GameSceneHelper::getInstance()->loadAFKScene(); });
}

void GameLocalDataHelper::requestBeginBattle() {
    onSuccess(Req_BeginBattle{}, [](const auto&) {
        GameMsgHelper::instance()->setStageSceneState(eStageSceneState::Battle, Args(false));
    });
}

} // namespace Game
