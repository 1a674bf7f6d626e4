/*
 * Reads the rows of castles, mines and towers, works out mineral prices and hands out the stats of
 * a level. Each parse lets its base read first and then takes cells in column order, so the order
 * of the reads is the format of the table. Stats leave through a callback: the table finds the
 * row, the row's stats are copied, the account level scales the health in the copy, and the
 * callback sees that copy.
 */
#include "game/table/battle/BuildingTables.h"

#include "game/common/GameHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"

namespace Game {

namespace {

// Multiplies before dividing, so the fraction is lost only at the end: 55 at 50 percent is 2750 /
// 100, which gives 27. A missing setting gives 0.
int percentOf(int amount, GameSettingRow::eType percentage) {
    const auto setting = GameTableHelper::instance().findRow(percentage);
    return setting ? amount * setting->toIntValue() / 100 : 0;
}

// The bag is taken by value so that the ratio changes a copy and not the row, which later calls
// read again. The lambda refers to that copy and to the callback, so it has to run before this
// function returns.
void withAccountHealth(LocalStats stats, eStat multiplier, const StatsCallback& callback) {
    GameLocalDataHelper::getInstance()->requestGetAccountLevel([&](int level) {
        if (const auto account = rowOf<AccountUpgradeRow>(level))
            stats.applyRatio(eStat::Health, account->getStatValue(multiplier));
        // Runs even when the account level has no row; the health is then left unscaled.
        callback(&stats);
    });
}

} // namespace

void CastleRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_nameId, m_spriteId, m_modelId);
}

void CastleUpgradeRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_level);
    // The miners' speed stands between columns of the castle, so the two bags are filled in turns.
    toStat(m_castleStats, eStat::MinerCount, cells);
    toStat(m_minerStats, eStat::MineSpeed, cells);
    toStats(m_castleStats, {eStat::Health, eStat::Defense}, cells);
    cells.read(m_needMineral);
}

int CastleUpgradeRow::getNeedMineral(int reductionPercent) const {
    return GameHelper::calcReductionCost(m_needMineral, reductionPercent);
}

void CastleUpgradeRow::getCastleStats(const StatsCallback& callback) const {
    withAccountHealth(m_castleStats, eStat::CastleHealthMultiplier, callback);
}

void CastleUpgradeTable::findStats(int /*id*/, int castleLevel, const StatsCallback& callback) const {
    const auto row = getRow(castleLevel);
    if (!row)
        return callback(nullptr);
    row->getCastleStats([&](const LocalStats* castleStats) {
        // Starts from a copy of the miners' stats, which leaves the row unchanged. The castle's
        // stats are never null here, as withAccountHealth passes the address of its own copy.
        LocalStats stats = row->minerStats();
        stats.addStats(*castleStats);
        callback(&stats);
    });
}

void MineRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_modelId);
}

void TowerRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_nameId, m_spriteId, m_orderMineral);
    // Only the ranges are read here; attack, health and defense come with each level in
    // TowerUpgradeRow.
    toStats(m_stats, {eStat::AttackRange, eStat::EnemySearchRange}, cells);
    cells.read(m_bulletId, m_skillId, m_skillTriggerIds, m_unlockStageId, m_constructionTime, m_skeletonGraphicId);
}

int TowerRow::getOrderMineral(int reductionPercent) const {
    return GameHelper::calcReductionCost(m_orderMineral, reductionPercent);
}

// Based on the full price in the table, whatever reduction the player had when building.
int TowerRow::getRepairMineral() const {
    return percentOf(m_orderMineral, GameSettingRow::eType::TowerRepairCostPercentage);
}

int TowerRow::getRefundMineral(int orderMineral) const {
    return percentOf(orderMineral, GameSettingRow::eType::TowerUndeployRefundPerceentage);
}

void TowerUpgradeRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_towerId, m_level);
    toStats(m_stats,
            {eStat::AttackPower, eStat::AttackSpeed, eStat::Health, eStat::Defense, eStat::RangedAttackTargetCount},
            cells);
    cells.read(m_needMineral);
}

int TowerUpgradeRow::getNeedMineral(int reductionPercent) const {
    return GameHelper::calcReductionCost(m_needMineral, reductionPercent);
}

void TowerUpgradeRow::getStats(const StatsCallback& callback) const {
    withAccountHealth(m_stats, eStat::TowerHealthMultiplier, callback);
}

void TowerUpgradeTable::findStats(int towerId, int towerLevel, const StatsCallback& callback) const {
    if (const auto row = findRow(towerId, towerLevel))
        row->getStats(callback);
    else
        callback(nullptr);
}

void TowerModelRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_towerId);
    cells.read(m_levelRange.min, m_levelRange.max);
    cells.read(m_modelId, m_bulletModelIndex);
}

// The inner call picks the overload that takes a predicate, which the using declaration in the
// class keeps visible. A failed search is logged and still returns null, so callers must check.
RowPtr<TowerModelRow> TowerModelTable::findRow(int towerId, int towerLevel) const {
    auto found =
        findRow([&](const TowerModelRow& row) { return row.towerId() == towerId && row.isInLevel(towerLevel); });
    Logx::assertTrue(found != nullptr, "Failed find tower model id, tower id {0}, tower level {1}", towerId,
                     towerLevel);
    return found;
}

} // namespace Game
