/*
 * Parses the account, attendance, notification, ranking and unlock rows, and works out ranking
 * points and content locks. Both lookups use an enum value as the row id, and a missing row counts
 * as 0 instead of failing.
 */
#include "game/table/lobby/AccountTables.h"

namespace Game {

void AccountRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_spriteId);
}

void AccountUpgradeRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_level);
    toStats(m_stats, {eStat::CastleHealthMultiplier, eStat::TowerHealthMultiplier}, cells);
    cells.read(m_needGold, m_maxEnergy);
}

void AttendanceRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_day, m_rewardId, m_rewardValue, m_nextId);
}

void NotificationRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_stringId, m_delay, m_isRepeat);
}

void RankingPointRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_type, m_value);
}

int RankingPointTable::getStageDifficultyBonusPercent(eStageDifficulty difficulty) const {
    switch (difficulty) {
    case eStageDifficulty::Easy: return valueOf(eRankingPoint::EasyStageClearBonusPercent);
    case eStageDifficulty::Normal: return valueOf(eRankingPoint::NormalStageClearBonusPercent);
    case eStageDifficulty::Hard: return valueOf(eRankingPoint::HardStageClearBonusPercent);
    default: return 0;
    }
}

int RankingPointTable::getStagePoint(int chapterId, eStageDifficulty difficulty) const {
    const int points = chapterId * valueOf(eRankingPoint::ClearStage);
    // With 20 points for ClearStage and a bonus of 50, chapter 3 gives 60 + 60 * 50 / 100 = 90.
    // Multiplying first keeps the integer division from losing the bonus, and a negative bonus
    // counts as 0.
    return points + points * std::max(getStageDifficultyBonusPercent(difficulty), 0) / 100;
}

int RankingPointTable::valueOf(eRankingPoint type) const {
    const auto row = getRow(type);
    return row ? row->value() : 0;
}

void RankingRewardRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_rewardGem);
}

void UnlockContentRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_stageId, m_unlockContentType);
}

UnlockContentTable::Status UnlockContentTable::getStatus(eUnlockContentType type, int lastClearStageId) const {
    const auto row = getRow(type);
    const int unlockStageId = row ? row->stageId() : 0;
    // Clearing the unlock stage itself is enough: for stage 12, a last clear of 11 is locked and
    // 12 is not. Without a row the stage is 0, which locks nothing for ids from 0 up.
    return {lastClearStageId < unlockStageId, unlockStageId};
}

} // namespace Game
