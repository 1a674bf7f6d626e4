/*
 * Leads the battle's widgets through the phases of a stage. beginInit loads the menus and signs
 * that the later phases reach into, so it has to come first; the calls for load, ready, battle,
 * end and continue then go on to the widgets concerned. Boss arrivals and new waves come in as
 * messages instead, and bring up the boss's alarm and the last wave's countdown.
 */
#include "game/ui/stage/UIStageBattle.h"

#include "game/common/SoundIds.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/WaveTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/UIStageAlarms.h"
#include "game/ui/stage/UIStageBottomMenu.h"
#include "game/ui/stage/hero/UIScreenHeroSign.h"
#include "game/ui/stage/soldier/UISoldierAttackTypes.h"
#include "game/ui/stage/tower/UITowerAutoRepair.h"
#include "game/ui/stage/wave/UIScreenMonsterSigns.h"
#include "game/ui/stage/wave/UIStageClearCoolTime.h"
#include "game/world/StageHelper.h"
#include "game/world/stage/WaveSystem.h"

namespace Game {

REGISTER_COMPONENT(UIStageBattle);

void UIStageBattle::describe(Fields<UIStageBattle>& f) {
    using Self = UIStageBattle;
    f("m_battleStartAlarmParent", &Self::m_battleStartAlarmParent)("m_soldierAttackTypes", &Self::m_soldierAttackTypes);
    f("m_screenMonsterSigns", &Self::m_screenMonsterSigns)("m_screenHeroSignParent", &Self::m_screenHeroSignParent);
    f("m_bottomCommonMenu", &Self::m_bottomCommonMenu)("m_bottomBattleMenu", &Self::m_bottomBattleMenu);
    f("m_towerAutoRepair", &Self::m_towerAutoRepair);
    f("m_bossAlarmParent", &Self::m_bossAlarmParent)("m_stageClearCoolTimeParent", &Self::m_stageClearCoolTimeParent);
}

void UIStageBattle::onCreated() {
    registMessage(eUIMessage::EnterBoss, &UIStageBattle::onEnterBoss);
    registMessage(eUIMessage::StartWave, &UIStageBattle::startStageClearCoolTimeInLastWave);
}

void UIStageBattle::beginInit(int stageDifficultyId) {
    m_bottomCommonMenu->loadMenu();
    m_bottomBattleMenu->loadMenu();
    m_towerAutoRepair->initialize();
    m_screenMonsterSigns->create(stageDifficultyId);
    // Comes after the monster signs are created, since the hero's sign asks them what to keep
    // clear of.
    createOffScreenHeroSign();
}

void UIStageBattle::beginLoad(int energy) {
    m_bottomCommonMenu->beginLoad(energy);
}

void UIStageBattle::beginReady() {
    m_soldierAttackTypes->initialize();
}

void UIStageBattle::beginBattle() {
    m_bottomCommonMenu->beginBattle();
    m_bottomBattleMenu->beginBattle();
    m_towerAutoRepair->beginBattle();
    GamePoolHelper::getInstance()->createBattleStartAlarm(m_battleStartAlarmParent);
    // A wave may already be running when the battle begins, so the last-wave check is made here as
    // well as on the message. Wave 0 means that none has started.
    if (const auto waves = WaveSystem::instance(); waves->wave() > 0)
        startStageClearCoolTimeInLastWave(waves->wave(), waves->stageDifficultyId());
}

void UIStageBattle::endBattle() {
    m_bottomCommonMenu->endBattle();
    m_bottomBattleMenu->endBattle();
    m_screenMonsterSigns->endBattle();
    if (m_screenHeroSign)
        m_screenHeroSign->endBattle();
    // The battle can end before the last wave, when there is no countdown to stop.
    if (m_stageClearCoolTime)
        m_stageClearCoolTime->endBattle();
}

void UIStageBattle::beginContinue() {
    m_bottomBattleMenu->beginContinue();
    m_screenMonsterSigns->resume();
    if (m_screenHeroSign)
        m_screenHeroSign->resume();
}

Ref<Object> UIStageBattle::soldierAttackTypes() const {
    return m_soldierAttackTypes->object();
}

void UIStageBattle::createOffScreenHeroSign() {
    // Leaves m_screenHeroSign null, which is why endBattle and beginContinue test it.
    if (!StageHelper::instance().isEntranceObject(eStageEntranceObject::Hero))
        return;
    m_screenHeroSign = loadWidget<UIScreenHeroSign>(eResource::UIScreenHeroSign, m_screenHeroSignParent);
    m_screenHeroSign->setKeepClearOf(m_screenMonsterSigns->keepClearOf());
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getFirstCanvas();
    m_screenHeroSign->initialze(canvas.rtCanvas(), canvas.rtSafeArea());
}

void UIStageBattle::onEnterBoss(int monsterId) {
    createBossAlarm(monsterId);
    GameSoundHelper::getInstance()->playSingle(toInt(eSfx::BossAppearanceWarning));
    GameSoundHelper::getInstance()->playBgm(toInt(eBgm::Boss));
}

void UIStageBattle::createBossAlarm(int monsterId) {
    // No reference is kept, because the alarm destroys its own object when its animation ends.
    // Each boss gets a new one.
    loadWidget<UIBossAlarm>(eResource::UIBossAlarm, m_bossAlarmParent)->initialize(monsterId);
}

void UIStageBattle::startStageClearCoolTimeInLastWave(int wave, int stageDifficultyId) {
    // This runs for every wave that starts, and goes on only for the last one of that difficulty.
    if (!tableOf<WaveTable>().isLastWave(stageDifficultyId, wave))
        return;
    // The countdown is loaded once and then reused, so a second call for the same wave initializes
    // it again instead of stacking another on top.
    if (!m_stageClearCoolTime)
        m_stageClearCoolTime =
            loadWidget<UIStageClearCoolTime>(eResource::UIStageClearCoolTime, m_stageClearCoolTimeParent);
    m_stageClearCoolTime->initialize();
}

} // namespace Game
