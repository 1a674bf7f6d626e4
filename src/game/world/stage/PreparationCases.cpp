/*
 * Carries a stage from loading up to the battle, and back into it after a retry or a continue.
 * Init sets up the world, the UI and the two spawn systems, then switches to Ready. Ready raises
 * the active block, and the intro lowers it once the camera has arrived. Retry requests a new
 * entry and loads the stage scene again on success, while Continue stays in the scene and switches
 * to Battle by itself. What the states need to know of the run goes through StageHelper.
 */
#include "game/world/stage/PreparationCases.h"

#include "game/common/Define.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/skill/BuffManager.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/SettingTables.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/UIStageAnimator.h"
#include "game/ui/stage/UIStageScene.h"
#include "game/world/StageHelper.h"
#include "game/world/scene/GameSceneHelper.h"
#include "game/world/stage/AdditionalMonsterSpawnSystem.h"
#include "game/world/stage/WaveSystem.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

void StageSceneStateInitCase::begin(const Args& args) {
    const int stageId = args.get<int>(0);
    const int stageDifficultyId = args.get<int>(1);
    world().beginInit(stageId);
    ui()->beginInit(stageId, stageDifficultyId);

    StageHelper& run = StageHelper::instance();
    // An entry with Retry, as requestEnterStage() makes it, skips both of these clears.
    if (args.get<eStageEnterStatus>(2) == eStageEnterStatus::Normal) {
        run.clearMonsterHuntingValue();
        run.clearCardSelectStatus();
    }
    if (args.get<bool>(3))
        run.setEncourageCardStatus();

    WaveSystem::instance()->initialize(stageId, stageDifficultyId);
    AdditionalMonsterSpawnSystem::instance()->initialize(stageId);
    // Comes last, so that Ready begins on a world, a UI and spawn systems already set up for this
    // stage.
    setCase(eStageSceneState::Ready);
}

void StageSceneStateReadyCase::begin(const Args&) {
    world().beginReady();
    ui()->beginReady();
    StageHelper::instance().clearCardRedrawCount();
    UIComponent::sendMessage(eUIMessage::SetEnableSelectCard, StageHelper::instance().isReadyCardSelectStatus());
    setActiveBlock(true);
}

void StageSceneStateReadyCase::update(float dt) {
    EntityHelper::instance()->update(dt);
    // False leaves the wrecks of towers out of the picking; slots, towers and castles still answer
    // a tap.
    updateTowerDeploySlotPicking(false);
}

void StageSceneStateReadyCase::end(int) {
    world().endReady();
}

void StageSceneStateIntroEventCase::begin(const Args&) {
    world().startRoutine(coEvent());
}

void StageSceneStateIntroEventCase::update(float dt) {
    EntityHelper::instance()->update(dt);
    updateTowerDeploySlotPicking(false);
}

// Holds the block for one second, and then until the camera is within 0.3 of the map's camera
// position on both axes. The intro's camera option lasts just for that move, and is taken back
// before the block goes down. The tutorial check waits for the end of it all.
Routine StageSceneStateIntroEventCase::coEvent() const {
    ui()->stageAnimator()->setBeginIntroEvent();
    setActiveBlock(true);
    co_await waitSeconds(1);

    const auto camera = world().panningZoomCamera();
    camera->setIntroEventOption();
    camera->setDestOrthographicSize(camera->introOrthographicSize());
    co_await coMoveCameraToPosition(GameMap::instance()->cameraPosition(), 0.3f, 0.3f);

    camera->restoreOption();
    setActiveBlock(false);
    ui()->stageAnimator()->setEndIntroEvent();
    checkTutorial();
}

void StageSceneStateIntroEventCase::checkTutorial() {
    using enum eTutorialId;
    UITutorialHelper::check({Soldier, Building, Hero}, StageHelper::instance().stageId());
}

void StageSceneStateRetryCase::begin(const Args& args) {
    const StageHelper& run = StageHelper::instance();
    requestEnterStage(run.stageId(), run.difficulty(), args.get<bool>(0));
}

void StageSceneStateRetryCase::requestEnterStage(int stageId, eStageDifficulty difficulty, bool isEncourageCard) {
    GameLocalDataHelper::getInstance()->request(
        Req_EnterStage{.stageId = stageId, .difficulty = difficulty}, [&](const Res_EnterStage& res) {
            if (res.isSuccess())
                GameSceneHelper::getInstance()->loadStageScene(stageId, difficulty, eStageEnterStatus::Retry,
                                                               isEncourageCard);
        });
}

void StageSceneStateContinueCase::begin(const Args&) {
    StageHelper& run = StageHelper::instance();
    // Raised before the UI is told, so a count read from beginContinue() onwards includes this
    // continue.
    run.setContinueCount(run.continueCount() + 1);
    ui()->beginContinue();

    const auto castle = EntityHelper::instance()->getOurCastle();
    castle->setResurrection();
    castle->buffManager().add(Define::CONTINUE_CASTLE_BUFF_ID);
    // The settings table must hold this row, since the amount has no fallback.
    const auto energy = GameTableHelper::instance().findRow(GameSettingRow::eType::ContinueBattleChargeEnergy);
    GameLocalDataHelper::getInstance()->requestChargeEnergy(energy->toIntValue());
    world().startRoutine(coBattle());
}

Routine StageSceneStateContinueCase::coBattle() {
    co_await waitSeconds(1);
    // The player may have chosen to retry meanwhile.
    if (getCurCaseKey() == toInt(eStageSceneState::Continue))
        setCase(eStageSceneState::Battle, Args(true));
}

} // namespace Game
