#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "game/ui/stage/wave/UIScreenSign.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

// Marks a spawn point, with the monsters that are still to come from it or the time until the next wave.
class UIScreenMonsterSign : public UIScreenSign {
public:
    NESTED_ENUM(eMotion, Ready, Spawn, NextWaveWait);

    static void describe(Fields<UIScreenMonsterSign>& f);

    using UIScreenSign::initialze;
    void initialze(UiRect& rtCanvas, UiRect& rtSafeArea, Vec3 targetPosition, Vec3 targetOffset);
    void resume() override;
    void onClick();

    void playMotion(eMotion motion);
    void startWave(int stageDifficultyId, int wave, int spawnMapPointId);
    void spawnMonster() { setRemainingCount(m_remainingCount - 1); }
    void setActiveNextWaveWaitEffect(bool isActive) { m_nextWaveWaitEffect->setActive(isActive); }

    bool isNextWaveWaiting() const { return m_motion == eMotion::NextWaveWait; }
    // As last shown, also once the wait is over.
    int currentNextWaveCoolTimeSecond() const { return static_cast<int>(m_nextWaveCoolTime->currentSecond()); }

private:
    Vec3 getTargetPosition() const override { return m_targetPosition + m_targetOffset; }
    Vec3 getOnlyTargetPosition() const override { return m_targetPosition; }
    void updateArrow() override { setForwardArrow(); }
    void setRemainingCount(int count);

    Ref<Label> m_remainingCountText;
    Ref<UICoolTimeDt> m_nextWaveCoolTime;
    Ref<Animator> m_animator;
    Ref<Object> m_nextWaveWaitEffect;
    eMotion m_motion = eMotion::Ready;
    int m_remainingCount = 0;
    Vec3 m_targetPosition{0};
    Vec3 m_targetOffset{0};
};

} // namespace Game
