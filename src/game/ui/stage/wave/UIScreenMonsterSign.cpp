/*
 * Drives one sign through three motions: ready, spawning and waiting for the next wave. Starting a
 * wave sets the count and picks the motion from it, each spawn lowers the count, and the waiting
 * motion runs a count-down. A click does no more than send a message, and that only during the
 * wait.
 */
#include "game/ui/stage/wave/UIScreenMonsterSign.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/stage/WaveSystem.h"

namespace Game {

REGISTER_COMPONENT(UIScreenMonsterSign);

void UIScreenMonsterSign::describe(Fields<UIScreenMonsterSign>& f) {
    using Self = UIScreenMonsterSign;
    f("m_remainingCountText", &Self::m_remainingCountText)("m_nextWaveCoolTime", &Self::m_nextWaveCoolTime);
    f("m_animator", &Self::m_animator)("m_nextWaveWaitEffect", &Self::m_nextWaveWaitEffect);
    f.method("onClick", &Self::onClick);
}

void UIScreenMonsterSign::initialze(UiRect& rtCanvas, UiRect& rtSafeArea, Vec3 targetPosition, Vec3 targetOffset) {
    m_targetPosition = targetPosition;
    m_targetOffset = targetOffset;
    initialze(rtCanvas, rtSafeArea);
    setActiveNextWaveWaitEffect(false);
}

void UIScreenMonsterSign::resume() {
    UIScreenSign::resume();
    playMotion(eMotion::Ready);
    setRemainingCount(0);
}

void UIScreenMonsterSign::onClick() {
    if (isNextWaveWaiting())
        sendMessage(eUIMessage::ClickMonsterSignNextWaveWait);
}

void UIScreenMonsterSign::playMotion(eMotion motion) {
    // Set before the rest, since isNextWaveWaiting() reads it to decide whether the count-down
    // shows and starts.
    m_motion = motion;
    // The animator's states must bear the names of the enumerators.
    m_animator->play(enumName(motion));
    m_nextWaveCoolTime->object().setActive(isNextWaveWaiting());
    if (isNextWaveWaiting()) {
        const auto row = rowOf<StageDifficultyRow>(WaveSystem::instance()->stageDifficultyId());
        m_nextWaveCoolTime->start(static_cast<float>(row->timeToWaitNextWave()), {}, formatWholeSeconds);
    }
}

void UIScreenMonsterSign::startWave(int stageDifficultyId, int wave, int spawnMapPointId) {
    setRemainingCount(tableOf<WaveTable>().getAllSpawnMonsterCount(stageDifficultyId, wave, spawnMapPointId));
    // Uses the count just set: a point with 0 monsters in this wave stays at Ready while others
    // play Spawn.
    playMotion(m_remainingCount > 0 ? eMotion::Spawn : eMotion::Ready);
}

void UIScreenMonsterSign::setRemainingCount(int count) {
    // Stops at 0, so a spawn reported beyond the table's count does not show -1.
    m_remainingCount = std::max(count, 0);
    m_remainingCountText->text = std::to_string(m_remainingCount);
}

} // namespace Game
