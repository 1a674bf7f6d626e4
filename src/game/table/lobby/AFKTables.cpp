/*
 * Parses the idle mode's settings, monsters, kill gold and treasure bags, and answers per-round
 * questions about them. The settings table looks a row up by its type and falls back to 0 when
 * there is none, so the code that uses an interval has to cope with 0. isMultiple does that for
 * boss rounds and extra gold, which avoids a division by zero.
 */
#include "game/table/lobby/AFKTables.h"

#include "game/table/WeightedDraw.h"

namespace Game {

namespace {

// Only 0 is a multiple of 0.
bool isMultiple(std::int64_t value, int interval) {
    return interval == 0 ? value == 0 : value % interval == 0;
}

} // namespace

void AFKSettingRow::parse(TableCells& cells) {
    SettingRow::parse(cells);
    cells.read(m_type);
    cells.read(m_value);
}

int AFKSettingTable::getIntValue(AFKSettingRow::eType type) const {
    const auto row = getRow(type);
    return row ? row->toIntValue() : 0;
}

float AFKSettingTable::getFloatValue(AFKSettingRow::eType type) const {
    const auto row = getRow(type);
    return row ? row->toFloatValue() : 0;
}

bool AFKSettingTable::isBossMonster(int round) const {
    // With an interval of 5, rounds 5, 10 and 15 are boss rounds, and so is round 0.
    return isMultiple(round, getIntValue(AFKSettingRow::eType::BossMonsterEnterRoundInterval));
}

int AFKSettingTable::incAbilityPercentage(int round) const {
    const int interval = getIntValue(AFKSettingRow::eType::IncMonsterAbilityRoundInterval);
    // The division drops the remainder, so the bonus grows in steps: interval 10 and percentage 5
    // give round 25 a result of 2 * 5 = 10.
    return interval == 0 ? 0 : round / interval * getIntValue(AFKSettingRow::eType::IncMonsterAbilityPercentage);
}

void AFKMonsterRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_monsterType, m_attackType);
    toStats(
        m_stats,
        {eStat::Health, eStat::Defense, eStat::Evade, eStat::AttackPower, eStat::AttackSpeed, eStat::EnemySearchRange},
        cells);
}

RowPtr<AFKMonsterRow> AFKMonsterTable::findRow(eMonsterType monsterType, eAttackType attackType) const {
    return findRow(
        [&](const AFKMonsterRow& row) { return row.monsterType() == monsterType && row.attackType() == attackType; });
}

void AFKRewardGoldRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_baseNormalMonster, m_baseBossMonster, m_extraRoundInterval, m_extraNormalMonster, m_extraBossMonster);
}

int AFKRewardGoldRow::getRewardGold(int round, bool isBoss) const {
    const int base = isBoss ? m_baseBossMonster : m_baseNormalMonster;
    const int extra = isBoss ? m_extraBossMonster : m_extraNormalMonster;
    // Counts from round 1: an interval of 10 adds the extra in rounds 1, 11 and 21, an interval of
    // 0 in round 1 alone.
    return isMultiple(round - 1, m_extraRoundInterval) ? base + extra : base;
}

void TreasureBagRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_weight, m_itemId, m_counts);
}

IdCount TreasureBagTable::getDrawItem() const {
    const int id = drawId(*this, &TreasureBagRow::weight);
    // No row was drawn, so return before row is dereferenced below.
    if (id == 0)
        return {};
    const auto row = getRow(id);
    return {row->itemId(), row->itemCount()};
}

} // namespace Game
