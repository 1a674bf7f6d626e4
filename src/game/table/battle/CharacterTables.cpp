/*
 * Reads the rows of heroes, soldiers, miners and the energy that soldiers cost, and looks up stats
 * by unit and level. Heroes and soldiers share their fields through FighterRow, but each parse
 * follows the column order of its own table. The upgrade tables pass the callback the row's own
 * stats, with no scaling by account level as buildings have.
 */
#include "game/table/battle/CharacterTables.h"

namespace Game {

void HeroRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    // The skill comes before the unlock stage and the two prices after it. Soldiers have other
    // columns there, so the two lists can't be merged.
    cells.read(m_nameId, m_attackType, m_skillTriggerIds, m_bulletId, m_modelId, m_spriteId, m_skillId, m_unlockStageId,
               m_orderGold, m_orderGem, m_skeletonGraphicId, m_meleeAttackSfxId);
}

void HeroUpgradeRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_heroId, m_level);
    toStats(m_stats,
            {eStat::Health, eStat::Defense, eStat::Evade, eStat::AttackPower, eStat::AttackSpeed, eStat::AttackRange,
             eStat::MoveSpeed, eStat::EnemySearchRange},
            cells);
    cells.read(m_needGold);
}

void HeroUpgradeTable::findStats(int heroId, int heroLevel, const StatsCallback& callback) const {
    const auto row = findRow(heroId, heroLevel);
    // Points straight into the row, which the local pointer keeps during the call. An absent level
    // still calls back, with null.
    callback(row ? &row->stats() : nullptr);
}

void HeroSpawnRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_wave, m_mineral);
}

void SoldierRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_nameId, m_attackType, m_skillTriggerIds, m_bulletId, m_modelId, m_spriteId, m_unlockStageId,
               m_energyForSpawn, m_skeletonGraphicId, m_deadSfxId, m_meleeAttackSfxId);
}

void SoldierUpgradeRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    // The price stands before the stats here, while heroes have it after them.
    cells.read(m_soldierId, m_level, m_needUpgradeGold);
    toStats(m_stats,
            {eStat::Health, eStat::Defense, eStat::Evade, eStat::AttackPower, eStat::AttackSpeed, eStat::AttackRange,
             eStat::MoveSpeed, eStat::SummonCount, eStat::EnemySearchRange},
            cells);
}

void SoldierUpgradeTable::findStats(int soldierId, int soldierLevel, const StatsCallback& callback) const {
    const auto row = findRow(soldierId, soldierLevel);
    callback(row ? &row->stats() : nullptr);
}

void BgByEnergyForSpawnRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_energyRange.min, m_energyRange.max);
    cells.read(m_spriteId);
}

int BgByEnergyForSpawnTable::getSpriteId(int energy) const {
    // Searches by range, since the energy cost is not the id of a row.
    const auto found = findRow([&](const BgByEnergyForSpawnRow& row) { return row.isInRange(energy); });
    return found ? found->spriteId() : 0;
}

void EnergyUpgradeRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_energyPerSecond, m_mineralForNextLevel, m_nextId);
}

void MinerRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_modelId);
}

// Reads five stats in a row and nothing else. A derived row calls it when its cells reach the
// health column, and fills the other fields itself.
void CharacterRow::parseStats(TableCells& cells) {
    toStats(m_stats, {eStat::Health, eStat::MoveSpeed, eStat::AttackPower, eStat::AttackRange, eStat::EnemySearchRange},
            cells);
}

} // namespace Game
