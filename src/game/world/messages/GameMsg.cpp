/*
 * Carries out the scene commands. Each action looks up its target when it runs, not when the
 * message is made, and the two state messages also check the wanted change against the state of
 * that moment.
 */
#include "game/world/messages/GameMsg.h"

#include "game/common/GameHelper.h"
#include "game/world/afk/AFKScene.h"
#include "game/world/afk/AFKSceneStateMachine.h"
#include "game/world/stage/StageScene.h"
#include "zelnor/scene/UIScene.h"
#include "zelnor/text/Format.h"

namespace Game {

void SetStageSceneStateMsg::action() {
    const auto stage = WorldScene::instance<StageScene>();
    if (!stage || stage->isCurStateMachineCase(m_state))
        return;
    const bool isResult = m_state == eStageSceneState::BattleSuccess || m_state == eStageSceneState::BattleFail;
    // The check above stops only a repeat of the same state. This one also stops a BattleFail that
    // follows a BattleSuccess, because the battle is over by then.
    if (!isResult || GameHelper::isBattleState())
        stage->setStateMachineCase(m_state, m_args);
}

void SetAFKSceneStateMsg::action() {
    const auto scene = WorldScene::instance<AFKScene>();
    // Needs no separate check for the current state, as accepts lets no state lead to itself.
    if (scene && AFKSceneStateMachine::accepts(static_cast<eAFKSceneState>(scene->getCurStateMachineCase()), m_state))
        scene->setStateMachineCase(m_state, m_args);
}

void CreateTowerDeploySlotMsg::action() {
    if (const auto stage = WorldScene::instance<StageScene>())
        stage->createTowerDeploySlot(m_mapPointId);
}

void SetActiveBlockMsg::action() {
    if (const auto screen = UIScene::instance())
        screen->setActiveBlock(m_isBlock, true);
}

std::string SetActiveSceneBlockMsg::toString() const {
    return formatText("{0} isBlock {1}", Msg::toString(), m_isBlock);
}

void SetStageCameraPauseMsg::action() {
    if (const auto stage = WorldScene::instance<StageScene>())
        stage->panningZoomCamera()->setIsPause(m_isPause);
}

void FollowHeroWithCameraMsg::action() {
    // The stage is used unchecked below, so a battle state must imply that a StageScene exists.
    if (GameHelper::isBattleState())
        WorldScene::instance<StageScene>()->followHeroWithCamera(m_isFollow);
}

} // namespace Game
