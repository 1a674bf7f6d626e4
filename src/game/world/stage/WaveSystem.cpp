/*
 * Runs a stage's waves as a cycle. spawn() raises the wave number and starts a routine for each
 * row of the wave; the spawned monsters report to a shared counter, and the last report starts the
 * wait that leads to the next spawn(). The last wave ends the cycle by setting m_isLastWave
 * instead of waiting. initialize() has to run before start(), since the stage ids and the monster
 * level come from it.
 */
#include "game/world/stage/WaveSystem.h"

#include "game/common/SoundIds.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/character/Monster.h"
#include "game/helper/GameSoundHelper.h"
#include "game/map/PointData.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/stage/AdditionalMonsterSpawnSystem.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

REGISTER_COMPONENT(WaveSystem);

namespace {}

void WaveSystem::initialize(int stageId, int stageDifficultyId) {
    m_stageId = stageId;
    m_stageDifficultyId = stageDifficultyId;
    m_wave = 0;
    m_isEnd = false;
    m_isLastWave = false;
    setMonsterLevel();
}

void WaveSystem::setMonsterLevel() {
    m_monsterLevel = rowOf<StageRow>(m_stageId)->monsterLevel();
}

RowPtr<StageDifficultyRow> WaveSystem::difficultyRow() const {
    return rowOf<StageDifficultyRow>(m_stageDifficultyId);
}

eStageDifficulty WaveSystem::getStageDifficulty() const {
    return difficultyRow()->difficulty();
}

void WaveSystem::forceStartNextWave() {
    // Otherwise the old wait would run on and send a further wave at its end.
    stopNextWave();
    spawn();
}

void WaveSystem::spawn() {
    ++m_wave;
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::WaveStart));
    UIComponent::sendMessage(eUIMessage::StartWave, m_wave, m_stageDifficultyId);

    const WaveTable& waves = tableOf<WaveTable>();
    const int expected = waves.getAllSpawnMonsterCount(m_stageDifficultyId, m_wave);
    Logx::trace("All spawn monster count {0}, wave {1}", expected, m_wave);
    // The counter is made anew for each wave and shared by the callbacks of its rows, so another
    // wave's monsters do not count here. With 5 expected, the fifth report starts the wait.
    const auto count = boundTo(this, [this, expected, created = std::make_shared<int>(0)] {
        if (++*created >= expected)
            startNextWave();
    });
    for (const auto& row : waves.findRows(m_stageDifficultyId, m_wave))
        startRoutine(coSpawn(row, difficultyRow()->timeToWaitPhaseWave(), count));
}

Routine WaveSystem::coSpawn(RowPtr<WaveRow> row, int timeToWaitPhaseWave, std::function<void()> callback) {
    for (int i = 0; i < row->spawnPhaseCount(); ++i) {
        Logx::trace("wave {0} phase {1}", row->wave(), i + 1);
        const WaveRow::SpawnPhase phase = row->getSpawnPhase(i);
        // An empty phase costs no wait: with counts of 3, 0 and 2 and a wait of 5, the 2 follow 5
        // seconds after the 3.
        if (phase.monsterCount == 0)
            continue;
        spawnPhase(*row, phase, callback);
        co_await coWaitBattleTime(timeToWaitPhaseWave);
    }
}

void WaveSystem::spawnPhase(const WaveRow& row, WaveRow::SpawnPhase phase,
                            const std::function<void()>& callback) const {
    const auto onSpawned = [callback](Ref<Monster> monster) {
        if (monster)
            UIComponent::sendMessage(eUIMessage::SpawnMonster, monster->uuid(), monster->spawnData()->pointId());
        // Reports even when there is no monster, or the count would fall short and the next wave
        // would not come.
        callback();
    };
    EntityHelper::instance()->spawnMonsters(row.spawnMapPointId(), phase.monsterId, phase.monsterCount, m_monsterLevel,
                                            onSpawned);
}

void WaveSystem::startNextWave() {
    stopNextWave();
    m_coNextWaveInTime = startRoutine(coWaitNextWave());
}

Routine WaveSystem::coWaitNextWave() {
    if (tableOf<WaveTable>().isLastWave(m_stageDifficultyId, m_wave)) {
        m_isLastWave = true;
        co_return;
    }
    UIComponent::sendMessage(eUIMessage::NextWaveWait, m_wave);
    AdditionalMonsterSpawnSystem::instance()->stopNoMoreMonster();
    co_await coWaitBattleTime(difficultyRow()->timeToWaitNextWave());
    // The handle refers to this very routine. It is emptied first, so that a stopNextWave()
    // reached through spawn() cannot stop the routine it runs in.
    m_coNextWaveInTime = {};
    spawn();
}

Routine WaveSystem::coWaitBattleTime(int seconds) const {
    // Also holds when the time ran out in the battle's very last frame.
    for (float elapsed = 0; elapsed < static_cast<float>(seconds) || m_isEnd;) {
        // After end() the loop goes on without counting, so resume() continues with the seconds
        // that were left.
        if (!m_isEnd)
            elapsed += TimeHelper::deltaTime();
        co_await nextFrame();
    }
}

} // namespace Game
