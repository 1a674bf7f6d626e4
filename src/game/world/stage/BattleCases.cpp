/*
 * Runs the fight and the show that follows it, as cases of the stage's state. The battle case
 * starts or resumes the waves, updates units and stage while it lasts, and shuts down what it
 * started at its end. The result case is a fixed sequence in coEvent: stop the units, move the
 * camera to the fallen castle, blow it up, let the army fall, open the result window. The success
 * and fail cases supply the castle, the units, the music and the window for it.
 */
#include "game/world/stage/BattleCases.h"

#include "game/common/SoundIds.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/helper/GameSoundHelper.h"
#include "game/settings/GameSettings.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/UIStageScene.h"
#include "game/ui/stage/result/UIBattleResultWindow.h"
#include "game/world/StageHelper.h"
#include "game/world/stage/AdditionalMonsterSpawnSystem.h"
#include "game/world/stage/WaveSystem.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

namespace {

// Both result windows take the same data, so one function fills in the stage and the difficulty,
// and only the window's resource differs.
void openResult(eResource window) {
    const auto data = GameUIHelper::makeWindowData<UIBattleResultWindowData>(window, eUILayer::Top,
                                                                             UIWindowData::eInactiveCurrent::None);
    data->stageId = StageHelper::instance().stageId();
    data->difficulty = StageHelper::instance().difficulty();
    GameUIHelper::getInstance()->openGameWindow(data);
}

} // namespace

// The first argument tells a continue from a fresh start. Units, world and screen enter the battle
// before the waves do, in both cases, so a wave finds them ready.
void StageSceneStateBattleCase::begin(const Args& args) {
    const bool isResume = args.get<bool>(0);
    EntityHelper::instance()->beginBattle();
    UIHelper::instance()->closeAllPanel();
    UIHelper::instance()->closeAllWindow();
    world().beginBattle();
    ui()->beginBattle();
    if (isResume)
        resume();
    else
        WaveSystem::instance()->start();
}

void StageSceneStateBattleCase::resume() {
    WaveSystem::instance()->resume();
    // Or the defeat's music would play on.
    GameSoundHelper::getInstance()->playStageBgm(StageHelper::instance().stageId());
}

void StageSceneStateBattleCase::update(float dt) {
    EntityHelper::instance()->update(dt);
    StageHelper::instance().update(dt);
    updateTowerDeploySlotPicking(true);
}

void StageSceneStateBattleCase::end(int) {
    world().endBattle();
    ui()->endBattle();
    EntityHelper::instance()->endBattle();
    WaveSystem::instance()->end();
    // A timer left running would outlast this battle. Spawn does nothing outside a battle, but
    // after a quick continue the old wait would end inside the resumed one and send monsters.
    AdditionalMonsterSpawnSystem::instance()->stopNoMoreMonster();
}

// Clears the pause, the card selection and whatever windows and panels are open before the show
// begins. The world runs the routine, which reads this case again after its waits, so the case has
// to stay alive until it ends.
void StageSceneStateBattleResultCase::begin(const Args&) {
    TimeHelper::resume(false);
    const auto screens = UIHelper::instance();
    screens->sendMessage(eUIMessage::SetStagePause, false);
    screens->sendMessage(eUIMessage::SetEnableSelectCard, false);
    screens->closeAllWindow();
    screens->closeAllPanel();
    world().startRoutine(coEvent());
}

// The units still need their updates to play out their fall. StageHelper and the tower slots get
// none any more, unlike in the battle case.
void StageSceneStateBattleResultCase::update(float dt) {
    EntityHelper::instance()->update(dt);
}

// Plays the end of the battle in order. The steps that depend on who lost are virtual, so a new
// kind of ending overrides those and leaves the timing alone.
Routine StageSceneStateBattleResultCase::coEvent() const {
    // Stays on through all the waits, and is lifted just before the result window opens.
    setActiveBlock(true);
    world().panningZoomCamera()->setIsPause(true);
    // Or the camera would be pulled back to the hero, and never arrive.
    world().followHeroWithCamera(false);
    EntityHelper::instance()->setIdleAllEntities();
    const Ref<Castle> castle = getCastle();
    co_await coMoveCameraToPosition(castle->position(), 0.001f, 0.001f);

    // The castle goes first, and its army and towers follow a second later.
    castle->explosion(isTimeOut());
    co_await waitSeconds(1);

    setDeadEntities();
    setExplosionEntities();
    // Leaves time for the falls to be seen before the window covers them; the length comes from
    // the game settings.
    co_await waitSeconds(GameSettings::instance()->common().showBattleResultDelay);

    setActiveBlock(false);
    playBgm();
    openBattleResultWindow();
}

void StageSceneStateBattleSuccessCase::begin(const Args& args) {
    // Set before the base begins, because that starts the routine which asks isTimeOut for the
    // explosion. It is set at each begin, so no value is left over from an earlier one.
    m_isTimeOut = args.get<bool>(0);
    StageSceneStateBattleResultCase::begin(args);
}

void StageSceneStateBattleSuccessCase::playBgm() const {
    GameSoundHelper::getInstance()->playBgm(toInt(eBgm::StageSuccess));
}

void StageSceneStateBattleSuccessCase::openBattleResultWindow() const {
    openResult(eResource::UIBattleSuccessWindow);
}

// The player has won, so the monsters' castle is the one that falls; the monsters and their towers
// go with it below.
Ref<Castle> StageSceneStateBattleSuccessCase::getCastle() const {
    return EntityHelper::instance()->getMonsterCastle();
}

void StageSceneStateBattleSuccessCase::setDeadEntities() const {
    EntityHelper::instance()->setDeadEntities(eEntity::Monster);
}

void StageSceneStateBattleSuccessCase::setExplosionEntities() const {
    EntityHelper::instance()->setExplosionEntities(eEntity::MonsterTower, false);
}

void StageSceneStateBattleFailCase::playBgm() const {
    GameSoundHelper::getInstance()->playBgm(toInt(eBgm::StageFail));
}

void StageSceneStateBattleFailCase::openBattleResultWindow() const {
    openResult(eResource::UIBattleFailWindow);
}

Ref<Castle> StageSceneStateBattleFailCase::getCastle() const {
    return EntityHelper::instance()->getOurCastle();
}

// Our side has two kinds of units to bring down, and a call takes one kind.
void StageSceneStateBattleFailCase::setDeadEntities() const {
    EntityHelper::instance()->setDeadEntities(eEntity::Hero);
    EntityHelper::instance()->setDeadEntities(eEntity::Soldier);
}

void StageSceneStateBattleFailCase::setExplosionEntities() const {
    EntityHelper::instance()->setExplosionEntities(eEntity::Tower, false);
}

} // namespace Game
