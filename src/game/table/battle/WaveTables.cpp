/*
 * Reads the tables that say which monsters and monster towers a battle has, and adds up counts and
 * rewards over them. WaveTable groups its rows by stage difficulty in loadDone and notes the
 * highest wave of each. Its other queries start from that group and narrow it by wave and spawn
 * point, and the totals are sums over the rows that remain. Waves and tower deployments share one
 * reader for cells that hold pairs.
 */
#include "game/table/battle/WaveTables.h"

#include "zelnor/common/Logx.h"
#include "zelnor/value/MathHelper.h"

#include <set>

namespace Game {

namespace {

// Reads cells of the form "id,number". One that holds a single number, or whose id is 0, is empty.
template <class Pair>
std::vector<Pair> toPairs(TableCells& cells, int count) {
    std::vector<Pair> pairs;
    // All count cells are read, even the empty ones, so the columns after them stay in place.
    // Cells "101,5", "0,3" and "102,2" give two pairs, and 102 moves up to index 1: an index is
    // not a column number. The size is tested first because a short list has no second number.
    for (int i = 0; i < count; ++i)
        if (const auto numbers = cells.toList<int>(); numbers.size() >= 2 && numbers[0] != 0)
            pairs.push_back({numbers[0], numbers[1]});
    return pairs;
}

int sum(const RowList<WaveRow>& rows, int (WaveRow::*value)() const) {
    int total = 0;
    for (const auto& row : rows)
        total += std::invoke(value, row);
    return total;
}

} // namespace

void WaveRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_stageDifficultyId, m_wave, m_rewardMineral, m_spawnMapPointId);
    m_spawnPhases = toPairs<SpawnPhase>(cells, phaseColumns);
    // Has to follow the phases, because it adds up their counts.
    m_totalSpawnCount = getTotalSpawnCount();
}

WaveRow::SpawnPhase WaveRow::getSpawnPhase(int phaseIndex) const {
    // The assertion only reports a bad index and does not stop the call, so the return tests the
    // result again before touching the vector.
    const bool isValid = 0 <= phaseIndex && phaseIndex < spawnPhaseCount();
    Logx::assertTrue(isValid, "Invalid phaseIndex {0}", phaseIndex);
    return isValid ? m_spawnPhases[phaseIndex] : SpawnPhase();
}

int WaveRow::getTotalSpawnCount() const {
    int total = 0;
    for (const SpawnPhase& phase : m_spawnPhases)
        total += phase.monsterCount;
    return total;
}

// The 0 for an unknown stage difficulty makes isLastWave true for wave 0 and up.
int WaveTable::getLastWave(int stageDifficultyId) const {
    const int* wave = m_lastWaves.find(stageDifficultyId);
    return wave ? *wave : 0;
}

// A wave can have several rows, one for each spawn point that takes part.
RowList<WaveRow> WaveTable::findRows(int stageDifficultyId, int wave) const {
    RowList<WaveRow> rows;
    for (const auto& row : rowsOf(stageDifficultyId))
        if (row->wave() == wave)
            rows.push_back(row);
    return rows;
}

RowList<WaveRow> WaveTable::findRows(int stageDifficultyId, int wave, int spawnMapPointId) const {
    auto rows = findRows(stageDifficultyId, wave);
    std::erase_if(rows, [&](const auto& row) { return row->spawnMapPointId() != spawnMapPointId; });
    return rows;
}

int WaveTable::getAllSpawnMonsterCount(int stageDifficultyId, int wave) const {
    return sum(findRows(stageDifficultyId, wave), &WaveRow::totalSpawnCount);
}

int WaveTable::getAllSpawnMonsterCount(int stageDifficultyId, int wave, int spawnMapPointId) const {
    return sum(findRows(stageDifficultyId, wave, spawnMapPointId), &WaveRow::totalSpawnCount);
}

// Every spawn point's row adds its share: rows with 10 and 15 make a wave worth 25.
int WaveTable::getRewardMineral(int stageDifficultyId, int wave) const {
    return sum(findRows(stageDifficultyId, wave), &WaveRow::rewardMineral);
}

OrderedSet<int> WaveTable::getSpawnMapPointIds(int stageDifficultyId) const {
    OrderedSet<int> ids;
    for (const auto& row : rowsOf(stageDifficultyId))
        ids.insert(row->spawnMapPointId());
    return ids;
}

std::vector<int> WaveTable::getSpawnMonsterIds(int stageDifficultyId) const {
    // The set drops repeats and sorts, and the order of the returned vector rests on that.
    std::set<int> ids;
    for (const auto& row : rowsOf(stageDifficultyId))
        for (const WaveRow::SpawnPhase& phase : row->spawnPhases())
            if (phase.monsterId > 0)
                ids.insert(phase.monsterId);
    return {ids.begin(), ids.end()};
}

void WaveTable::loadDone() {
    for (const auto& row : toList()) {
        m_rowsByStageDifficulty[row->stageDifficultyId()].push_back(row);
        int& last = m_lastWaves[row->stageDifficultyId()];
        // Rows need not come in wave order. Waves 1, 3 and 2 leave 3 here.
        last = std::max(last, row->wave());
    }
}

// A view into the table's own list, not a copy, so it must not outlive the table or a change to
// that list. It is empty for an unknown stage difficulty.
std::span<const RowPtr<WaveRow>> WaveTable::rowsOf(int stageDifficultyId) const {
    if (const auto* rows = m_rowsByStageDifficulty.find(stageDifficultyId))
        return *rows;
    return {};
}

void MonsterTowerDeployRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_stageId);
    // The first number becomes the tower and the second the map point, following the order of the
    // members in Deploy.
    m_deployes = toPairs<Deploy>(cells, deployColumns);
}

RowPtr<MonsterTowerDeployRow> MonsterTowerDeployTable::findRow(int stageId) const {
    return findRow([&](const MonsterTowerDeployRow& row) { return row.stageId() == stageId; });
}

void AdditionalMonsterSpawnRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_stageId);
    // The order of these pointers is the order of the columns, one cell for each event.
    for (IdCount* spawn : {&m_spawnTowerDestroy, &m_spawnCastleFirstHit, &m_spawnNoMoreMonster})
        *spawn = IdCount(cells.toList<int>());
    cells.read(m_spawnOverload);
}

// An event without a column of its own gives an empty pair.
IdCount AdditionalMonsterSpawnRow::getIdCount(eAdditionalMonsterSpawn spawnType) const {
    switch (spawnType) {
    case eAdditionalMonsterSpawn::DestroyTower: return m_spawnTowerDestroy;
    case eAdditionalMonsterSpawn::FirstHitCastle: return m_spawnCastleFirstHit;
    case eAdditionalMonsterSpawn::NoMoreMonster: return m_spawnNoMoreMonster;
    default: return {};
    }
}

void ScreenMonsterSignRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_maxRewardMineral, m_decRewardIntervalTime, m_decRewardIntervalPercent);
}

int ScreenMonsterSignRow::calcRewardMineral(int t) const {
    const auto max = static_cast<float>(m_maxRewardMineral);
    const float intervals = static_cast<float>(t) / static_cast<float>(m_decRewardIntervalTime);
    return MathHelper::truncateToInt(max + intervals * static_cast<float>(m_decRewardIntervalPercent) / -100 * max);
}

} // namespace Game
