/*
 * Reads the rows of monsters, their levels, bosses and monster towers, and picks a monster at
 * random. A monster's stats are split over two tables: its own row holds the search range, and the
 * level row holds the rest. getStats joins them by id and level. Monster towers have no levels and
 * keep all their stats in one row.
 */
#include "game/table/battle/MonsterTables.h"

#include "game/settings/DebugSettings.h"
#include "game/table/GameTableHelper.h"
#include "zelnor/value/ProbabilityHelper.h"

namespace Game {

void MonsterRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_iconId, m_scale, m_isAirUnit, m_monsterType, m_attackType, m_bulletId, m_modelId);
    toStat(m_stats, eStat::EnemySearchRange, cells);
    cells.read(m_killRewardMineral, m_skillTriggerIds, m_huntingValue, m_deadSfxId, m_meleeAttackSfxId);
}

LocalStats MonsterRow::getStats(int level) const {
    // Works on a copy, so the stats of one level don't pile up in the shared row. When the level
    // is absent, the result holds only the monster's own stats.
    LocalStats stats = m_stats;
    if (const LocalStats* levelStats = tableOf<MonsterLevelTable>().findStats(id(), level))
        stats.addStats(*levelStats);
    return stats;
}

RowPtr<MonsterRow> MonsterTable::findRandMonsterRow(bool isBossMonster) const {
    // A monster id above 0 in the debug settings wins over the draw, and `isBossMonster` is then
    // ignored.
    if (const auto* debug = DebugSettings::instance(); debug && debug->isDebug() && debug->afk().monsterId > 0)
        return getRow(debug->afk().monsterId);
    return ProbabilityHelper::getRand(findRows([&](const MonsterRow& row) { return row.isBoss() == isBossMonster; }));
}

void MonsterLevelRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_monsterId, m_level);
    toStats(m_stats,
            {eStat::Health, eStat::Defense, eStat::Evade, eStat::AttackPower, eStat::AttackSpeed, eStat::AttackRange,
             eStat::MoveSpeed},
            cells);
}

const LocalStats* MonsterLevelTable::findStats(int monsterId, int monsterLevel) const {
    const auto row = findRow(monsterId, monsterLevel);
    Logx::assertTrue(row != nullptr, "Failed find monster stats, monster id {0}, monster level {1}", monsterId,
                     monsterLevel);
    // The pointer outlives the local row because the table holds the row too; it is good only as
    // long as the table keeps it.
    return row ? &row->stats() : nullptr;
}

void BossRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_alarmIconId);
}

void MonsterTowerRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_modelId, m_bulletId, m_skillId);
    toStats(m_stats,
            {eStat::AttackRange, eStat::AttackPower, eStat::AttackSpeed, eStat::Health, eStat::Defense,
             eStat::RangedAttackTargetCount},
            cells);
    cells.read(m_heroAttackMultiplier, m_attackPerHeroLevel, m_constructionTime);
    // There is no column for the search range, so it repeats the attack range: 5 for one gives 5
    // for the other. This must follow toStats, which puts the attack range in the bag.
    addStat(m_stats, eStat::EnemySearchRange, m_stats.getLocalValue(eStat::AttackRange)->value());
}

} // namespace Game
