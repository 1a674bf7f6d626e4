#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AFKPackets.h"
#include "game/server/packet/BattlePackets.h"
#include "game/world/scene/GameSceneHelper.h"

namespace Game {

void GameLocalDataHelper::requestEnterStage(int stageId, eStageDifficulty difficulty) {
    onSuccess(Req_EnterStage{.stageId = stageId, .difficulty = difficulty}, [&](const auto&) {
        GameSceneHelper::getInstance()->loadStageScene(stageId, difficulty, eStageEnterStatus::Normal, false);
    });
}

void GameLocalDataHelper::requestEnterAFK() {
    onSuccess(Req_EnterAFK{}, [](const auto&) { GameSceneHelper::getInstance()->loadAFKScene(); });
}

} // namespace Game
