/*
 * Declares the go-between that turns the phases of a battle into calls on its widgets. The members
 * named in describe are expected to be set before beginInit, which uses them without a check. The
 * hero's sign and the countdown are loaded later and can be null.
 */
#pragma once

#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

class UIScreenHeroSign;
class UIScreenMonsterSigns;
class UISoldierAttackTypes;
class UIStageBottomBattleMenu;
class UIStageBottomCommonMenu;
class UIStageClearCoolTime;
class UITowerAutoRepair;

// The controls, signs and alarms of a battle.
class UIStageBattle : public UIComponent {
public:
    static void describe(Fields<UIStageBattle>& f);

    void onCreated() override;

    void beginInit(int stageDifficultyId);
    // Needs the menu that beginInit loads, and replaces the energy of 0 it was given there.
    void beginLoad(int energy);
    void beginReady();
    void beginBattle();
    void endBattle();
    void beginContinue();

    void createBossAlarm(int monsterId);
    void createOffScreenHeroSign();

    Ref<Object> soldierAttackTypes() const;
    Ref<UIScreenMonsterSigns> screenMonsterSigns() const { return m_screenMonsterSigns; }

private:
    // Both answer messages registered in onCreated; beginBattle calls the second one too.
    void onEnterBoss(int monsterId);
    void startStageClearCoolTimeInLastWave(int wave, int stageDifficultyId);

    Ref<Object> m_battleStartAlarmParent;
    Ref<UISoldierAttackTypes> m_soldierAttackTypes;
    Ref<UIScreenMonsterSigns> m_screenMonsterSigns;
    Ref<Object> m_screenHeroSignParent;
    Ref<UIStageBottomCommonMenu> m_bottomCommonMenu;
    Ref<UIStageBottomBattleMenu> m_bottomBattleMenu;
    Ref<UITowerAutoRepair> m_towerAutoRepair;
    Ref<Object> m_bossAlarmParent;
    Ref<Object> m_stageClearCoolTimeParent;
    // Null on a stage without the hero.
    Ref<UIScreenHeroSign> m_screenHeroSign;
    // Null before the last wave.
    Ref<UIStageClearCoolTime> m_stageClearCoolTime;
};

} // namespace Game
