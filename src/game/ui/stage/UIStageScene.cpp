/*
 * Passes each phase of a stage on to the widgets that take part in it. The phases are init, ready,
 * battle and end, and a continue leads back into the battle. The scene keeps no state of its own
 * beyond references to its widgets.
 */
#include "game/ui/stage/UIStageScene.h"

#include "game/helper/GameMsgHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/UIStageAnimator.h"
#include "game/ui/stage/UIStageBattle.h"
#include "game/ui/stage/UIStageBottomMenu.h"
#include "game/ui/stage/UIStagePlaybackSpeed.h"
#include "game/ui/stage/UIStageReady.h"
#include "game/ui/stage/card/UIHuntingButton.h"
#include "game/ui/stage/wave/UIStageWaveInfo.h"

namespace Game {

REGISTER_COMPONENT(UIStageScene);

void UIStageScene::describe(Fields<UIStageScene>& f) {
    using Self = UIStageScene;
    f("m_stageAnimator", &Self::m_stageAnimator)("m_battle", &Self::m_battle)("m_waveInfo", &Self::m_waveInfo);
    f("m_ready", &Self::m_ready)("m_bottomCommonMenu", &Self::m_bottomCommonMenu);
    f("m_huntingButton", &Self::m_huntingButton)("m_playbackSpeed", &Self::m_playbackSpeed);
}

void UIStageScene::onCreated() {
    UIGameScene::onCreated();
    // The handler hangs on a UIComponent added here, since registMessage() is called on that type.
    // It moves the stage on to its intro once the loader has opened.
    object().add<UIComponent>()->registMessage(eUIMessage::StageSceneLoaderEndOpen, [](const Args&) {
        GameMsgHelper::instance()->setStageSceneState(eStageSceneState::IntroEvent);
    });
}

void UIStageScene::beginInit(int stageId, int stageDifficultyId) {
    m_battle->beginInit(stageDifficultyId);
    m_waveInfo->initialize(stageId, stageDifficultyId);
    m_huntingButton->initialize();
}

void UIStageScene::beginReady() {
    m_bottomCommonMenu->createSoldierSpawnButton();
    m_battle->beginReady();
}

// Runs again after a continue, so whatever is called here must bear being called more than once.
// The ready controls are told as well, which stops a countdown that is still running.
void UIStageScene::beginBattle() {
    m_battle->beginBattle();
    m_stageAnimator->setBattle();
    m_huntingButton->beginBattle();
    m_ready->beginBattle();
    m_playbackSpeed->beginBattle();
}

void UIStageScene::endBattle() {
    m_battle->endBattle();
    m_huntingButton->endBattle();
}

void UIStageScene::beginContinue() {
    m_battle->beginContinue();
}

} // namespace Game
