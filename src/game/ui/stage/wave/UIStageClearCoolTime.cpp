/*
 * Runs the countdown whose end moves the stage to BattleSuccess, and stops and hides it when the
 * battle ends sooner.
 */
#include "game/ui/stage/wave/UIStageClearCoolTime.h"

#include "game/helper/GameMsgHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/stage/StageScreenAids.h"

namespace Game {

REGISTER_COMPONENT(UIStageClearCoolTime);

void UIStageClearCoolTime::startCoolTime() {
    object().setActive(true);
    const auto seconds = static_cast<float>(rowOf<MapSettingRow>(1)->stageClearCoolTime());
    m_coolTime->start(seconds, endCoolTime, formatSecondsPart);
}

void UIStageClearCoolTime::endCoolTime() {
    GameMsgHelper::instance()->setStageSceneState(eStageSceneState::BattleSuccess, Args(true));
}

void UIStageClearCoolTime::endBattle() {
    // Stopped before hiding, so that a countdown still running does not report a success for a
    // finished battle.
    m_coolTime->stop();
    object().setActive(false);
}

} // namespace Game
