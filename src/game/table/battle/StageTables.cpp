/*
 * Reads the map, chapter, stage and stage difficulty tables and answers lookups between them.
 * Stages of a chapter come from an index that loadDone builds, so those queries find nothing
 * before it has run. The other lookups test the rows against a condition.
 */
#include "game/table/battle/StageTables.h"

#include "game/text/StringHelper.h"
#include "zelnor/value/ProbabilityHelper.h"

namespace Game {

void MapSettingRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_timeToNoMoreMonster, m_bonusAddtionalMonster, m_stageClearCoolTime);
}

void ChapterRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_nameId, m_mainTitleId, m_subTitleId, m_bgmId, m_unlockStageDifficultyId, m_monsterHealthMultiplier);
    // Each reward takes two neighbouring cells, the percent and then the gems. The previous
    // chapter's id follows the last pair.
    for (Reward& reward : m_rewards)
        cells.read(reward.percent, reward.gem);
    cells.read(m_prevId);
}

// Compares with the id of a stage difficulty, not of a stage, because a chapter opens on one
// particular difficulty.
int ChapterTable::findUnlockChapterId(int stageDifficultyId) const {
    return idOf(findRow([&](const ChapterRow& row) { return row.unlockStageDifficultyId() == stageDifficultyId; }));
}

void StageRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_chapterId, m_stageNumber, m_spriteId, m_ourCastleId, m_monsterCastleId, m_mineId, m_minerId,
               m_monsterLevel, m_rewardGemFirstClear, m_entranceObject, m_nextId);
}

std::string StageRow::getName() const {
    return StringHelper::get("stage_name", m_chapterId, m_stageNumber);
}

RowPtr<StageRow> StageTable::findRow(int chapterId, int stageNumber) const {
    return findRow(
        [&](const StageRow& row) { return row.chapterId() == chapterId && row.stageNumber() == stageNumber; });
}

std::vector<int> StageTable::getStageIds(int chapterId) const {
    const auto* ids = m_stageIdsByChapter.find(chapterId);
    return ids ? *ids : std::vector<int>();
}

int StageTable::getFirstStageId(int chapterId) const {
    const auto* ids = m_stageIdsByChapter.find(chapterId);
    // A list comes into being only when loadDone pushes an id into it, so a list that is found has
    // a first and a last element.
    return ids ? ids->front() : 0;
}

int StageTable::getLastStageId(int chapterId) const {
    const auto* ids = m_stageIdsByChapter.find(chapterId);
    return ids ? ids->back() : 0;
}

RowList<StageRow> StageTable::getStageRows(int chapterId) const {
    RowList<StageRow> rows;
    for (const int id : getStageIds(chapterId))
        rows.push_back(getRow(id));
    return rows;
}

RowList<StageRow> StageTable::getStageRowsWithDifficulty(int chapterId) const {
    auto rows = getStageRows(chapterId);
    // Stages with equal numbers stay in id order because the sort is stable. Difficulty plays no
    // part in it.
    std::ranges::stable_sort(rows, {}, &StageRow::stageNumber);
    return rows;
}

void StageTable::loadDone() {
    // The ids arrive sorted, so each chapter's list is ascending too. The first and last stage
    // lookups rely on this when they take the ends of the list.
    for (const int id : getSortIds())
        m_stageIdsByChapter[getRow(id)->chapterId()].push_back(id);
}

void StageDifficultyRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_stageId, m_difficulty, m_startMineral, m_clearRewardGold, m_failRewardGold, m_rewardItemId,
               m_rewardItemCount, m_rewardItemChance, m_adChargeEnergy, m_monsterCastleHealth, m_timeToWaitNextWave,
               m_timeToWaitPhaseWave);
}

IdCount StageDifficultyRow::getRandRewardItem() const {
    // The chance is a whole percent, so 25 becomes 0.25. The cast has to come before the division,
    // since 25 / 100 in integers would be 0.
    if (!ProbabilityHelper::isIn(static_cast<float>(m_rewardItemChance) / 100))
        return {};
    return {m_rewardItemId, m_rewardItemCount.value()};
}

RowPtr<StageDifficultyRow> StageDifficultyTable::findRow(int stageId, eStageDifficulty difficulty) const {
    return findRow(
        [&](const StageDifficultyRow& row) { return row.stageId() == stageId && row.difficulty() == difficulty; });
}

RowList<StageDifficultyRow> StageDifficultyTable::getStageRowsWithDifficulty(int stageId) const {
    // Only the stage id is compared, so the rows of every difficulty of the stage come back.
    return findRows([&](const StageDifficultyRow& row) { return row.stageId() == stageId; });
}

} // namespace Game
