#pragma once

#include "game/table/battle/WaveTables.h"
#include "zelnor/common/ComponentSingleton.h"

namespace Game {

class StageDifficultyRow;

// Sends a stage's monsters in waves. The wait for the next wave begins when the last monster of one has been made.
class WaveSystem : public TempInstance<WaveSystem> {
public:
    void initialize(int stageId, int stageDifficultyId);

    void start() { spawn(); }
    // Between these two, no wait counts time.
    void end() { m_isEnd = true; }
    void resume() { m_isEnd = false; }
    // Cuts the wait short.
    void forceStartNextWave();

    int stageId() const { return m_stageId; }
    int stageDifficultyId() const { return m_stageDifficultyId; }
    eStageDifficulty getStageDifficulty() const;
    // 0 before the first.
    int wave() const { return m_wave; }
    // True once all of the last wave is on the field.
    bool isLastWave() const { return m_isLastWave; }

private:
    RowPtr<StageDifficultyRow> difficultyRow() const;
    void setMonsterLevel();
    void spawn();
    void startNextWave();
    void stopNextWave() { m_coNextWaveInTime.stop(); }
    Routine coSpawn(RowPtr<WaveRow> row, int timeToWaitPhaseWave, std::function<void()> callback);
    void spawnPhase(const WaveRow& row, WaveRow::SpawnPhase phase, const std::function<void()>& callback) const;
    Routine coWaitNextWave();
    Routine coWaitBattleTime(int seconds) const;

    int m_stageId = 0;
    int m_stageDifficultyId = 0;
    int m_wave = 0;
    bool m_isLastWave = false;
    RoutineHandle m_coNextWaveInTime;
    bool m_isEnd = false;
    int m_monsterLevel = 0;
};

} // namespace Game
