#pragma once

#include "game/table/GameTable.h"

#include <span>

namespace Game {

// What one spawn point sends in one wave, phase after phase.
class WaveRow : public TableRow {
public:
    struct SpawnPhase {
        int monsterId = 0;
        int monsterCount = 0;
    };

    static constexpr eTable tableKey = eTable::Wave;

    void parse(TableCells& cells) override;

    int stageDifficultyId() const { return m_stageDifficultyId; }
    int wave() const { return m_wave; }
    int rewardMineral() const { return m_rewardMineral; }
    int spawnMapPointId() const { return m_spawnMapPointId; }
    const std::vector<SpawnPhase>& spawnPhases() const { return m_spawnPhases; }
    int totalSpawnCount() const { return m_totalSpawnCount; }

    int spawnPhaseCount() const { return static_cast<int>(m_spawnPhases.size()); }
    // Empty, with an error logged, when there is no such phase.
    SpawnPhase getSpawnPhase(int phaseIndex) const;
    int getTotalSpawnCount() const;

private:
    static constexpr int phaseColumns = 9;

    int m_stageDifficultyId = 0;
    int m_wave = 0;
    int m_rewardMineral = 0;
    int m_spawnMapPointId = 0;
    std::vector<SpawnPhase> m_spawnPhases;
    int m_totalSpawnCount = 0;
};

class WaveTable : public Table<WaveRow> {
public:
    // 0 for a stage difficulty without waves.
    int getLastWave(int stageDifficultyId) const;
    bool isLastWave(int stageDifficultyId, int wave) const { return wave >= getLastWave(stageDifficultyId); }
    RowList<WaveRow> findRows(int stageDifficultyId, int wave) const;
    RowList<WaveRow> findRows(int stageDifficultyId, int wave, int spawnMapPointId) const;
    int getAllSpawnMonsterCount(int stageDifficultyId, int wave) const;
    int getAllSpawnMonsterCount(int stageDifficultyId, int wave, int spawnMapPointId) const;
    int getRewardMineral(int stageDifficultyId, int wave) const;
    OrderedSet<int> getSpawnMapPointIds(int stageDifficultyId) const;
    // Distinct and ascending.
    std::vector<int> getSpawnMonsterIds(int stageDifficultyId) const;

private:
    void loadDone() override;
    std::span<const RowPtr<WaveRow>> rowsOf(int stageDifficultyId) const;

    OrderedMap<int, int> m_lastWaves;
    OrderedMap<int, RowList<WaveRow>> m_rowsByStageDifficulty;
};

// The monster towers that stand on a stage's map from the start.
class MonsterTowerDeployRow : public TableRow {
public:
    struct Deploy {
        int monsterTowerId = 0;
        int mapPointId = 0;
    };

    static constexpr eTable tableKey = eTable::MonsterTowerDeploy;

    void parse(TableCells& cells) override;

    int stageId() const { return m_stageId; }
    const std::vector<Deploy>& e_deploy() const { return m_deployes; }

private:
    static constexpr int deployColumns = 10;

    int m_stageId = 0;
    std::vector<Deploy> m_deployes;
};

class MonsterTowerDeployTable : public Table<MonsterTowerDeployRow> {
public:
    using Table::findRow;
    RowPtr<MonsterTowerDeployRow> findRow(int stageId) const;
};

// The monsters that events of a battle bring on. The id is the stage's.
class AdditionalMonsterSpawnRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::AdditionalMonsterSpawn;

    void parse(TableCells& cells) override;

    int stageId() const { return m_stageId; }
    int spawnOverLoad() const { return m_spawnOverload; }

    IdCount getIdCount(eAdditionalMonsterSpawn spawnType) const;

private:
    int m_stageId = 0;
    IdCount m_spawnTowerDestroy;
    IdCount m_spawnCastleFirstHit;
    IdCount m_spawnNoMoreMonster;
    int m_spawnOverload = 0;
};

class AdditionalMonsterSpawnTable : public Table<AdditionalMonsterSpawnRow> {};

// The reward for calling the next wave early. Only row 1 is read.
class ScreenMonsterSignRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::ScreenMonsterSign;

    void parse(TableCells& cells) override;

    int maxRewardMineral() const { return m_maxRewardMineral; }
    int decRewardIntervalTime() const { return m_decRewardIntervalTime; }
    int decRewardIntervalPercent() const { return m_decRewardIntervalPercent; }

    // Falls linearly with t, and below 0 for a large one.
    int calcRewardMineral(int t) const;

private:
    int m_maxRewardMineral = 0;
    int m_decRewardIntervalTime = 0;
    int m_decRewardIntervalPercent = 0;
};

class ScreenMonsterSignTable : public Table<ScreenMonsterSignRow> {};

} // namespace Game
