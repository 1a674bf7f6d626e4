/*
 * Turns the cells of the tables for skills, area, chain and heal attacks, buffs, triggers, bullets
 * and cards into typed rows, and combines their values on request. Each parse calls its base class
 * first and then reads cell after cell, so the order of the reads is the column order of the
 * table. A skill row is joined with its area or chain row only when its final stats are first
 * asked for.
 */
#include "game/table/battle/SkillTables.h"

#include "game/table/GameTableHelper.h"

namespace Game {

namespace {

template <class R>
void addStatsOf(LocalStats& stats, int id) {
    // An id without a row leaves the stats as they were.
    if (const auto row = rowOf<R>(id))
        stats.addStats(row->stats());
}

} // namespace

void SkillRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    cells.read(m_nameId, m_descId, m_iconId);
    toStats(m_stats, {eStat::AttackRange, eStat::AttackMultiplier, eStat::AttackCount, eStat::SkillCooldown}, cells);
    cells.read(m_skillAttackType, m_skillAttackTypeId, m_buffId, m_bulletId, m_skillEffectActiveType);
    for (int& effectId : m_effectIds)
        cells.read(effectId);
    cells.read(m_sfxId, m_screenEffect);
}

// Joined on the first call and then kept, so that call has to come after the area and chain tables
// are loaded. A later call returns the same object without looking anything up.
const LocalStats& SkillRow::getLastStats() const {
    if (!m_lastStats) {
        m_lastStats = m_stats;
        // Any other attack type, or a type id of 0 or less, leaves the skill with its own stats
        // alone.
        if (m_skillAttackTypeId > 0 && m_skillAttackType == eSkillAttackType::ChainAttack)
            addStatsOf<ChainAttackSkillRow>(*m_lastStats, m_skillAttackTypeId);
        else if (m_skillAttackTypeId > 0 && m_skillAttackType == eSkillAttackType::AreaAttack)
            addStatsOf<AreaAttackSkillRow>(*m_lastStats, m_skillAttackTypeId);
    }
    return *m_lastStats;
}

void AreaAttackSkillRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    const auto radii = cells.toList<std::string>();
    // A cell with 3 and 5 gives radius 1 = 3 and radius 2 = 5, while a single 3 sets both to 3. An
    // empty cell adds neither stat.
    if (!radii.empty()) {
        addStat(eStat::AreaRadius1, radii[0]);
        addStat(eStat::AreaRadius2, radii[radii.size() > 1 ? 1 : 0]);
    }
    cells.read(m_areaDuration, m_effectRepeat);
}

void ChainAttackSkillRow::parse(TableCells& cells) {
    GameTableRow::parse(cells);
    toStat(m_stats, eStat::ChainCount, cells);
    cells.read(m_changeRange);
}

void HealSkillRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_healValue, m_valueType);
}

// A heal value of 15 gives 15 points as a Value, and 30 as a Percent of a maximum of 200. Other
// types heal nothing.
float HealSkillRow::getHealingHp(float maxHp) const {
    switch (m_valueType) {
    case eStatEffectValueType::Value: return static_cast<float>(m_healValue);
    case eStatEffectValueType::Percent: return static_cast<float>(m_healValue) * maxHp / 100;
    default: return 0;
    }
}

void BuffRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_buffTargetType, m_buffTargetCount, m_buffTargetRange, m_effectDuration, m_effectId);
    for (int i = 0; i < statusColumns; ++i) {
        BuffStatus status;
        cells.read(status.type, status.percent);
        // An unused pair is dropped only after both its cells were read, which keeps the following
        // pairs on their columns.
        if (status.type != eStat::None)
            m_buffStatus.push_back(status);
    }
}

void BuffRow::getStats(OrderedSet<eStat>& stats) const {
    for (const BuffStatus& status : m_buffStatus)
        stats.insert(status.type);
}

void SkillTriggerRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    // The order of this list is the order of the column pairs, so rearranging it would give the
    // chances to the wrong triggers.
    for (const eStat stat : {eStat::AttackChance, eStat::DamageTakenChance, eStat::UseSkillChance, eStat::OnKillChance,
                             eStat::OnDeathChance}) {
        SkillTriggerChance chance;
        cells.read(chance.probability, chance.skillId);
        // Skill id 0 marks an unused trigger. Leaving it out of the map keeps 0 out of the
        // collected skill ids.
        if (chance.skillId != 0)
            m_skillTriggerChances.insert(stat, chance);
    }
}

void SkillTriggerRow::getSkillIds(OrderedSet<int>& skillIds) const {
    for (const auto& [stat, chance] : m_skillTriggerChances)
        skillIds.insert(chance.skillId);
}

// Adds to what the set already holds, and adds nothing when the trigger has no entry.
void SkillTriggerRow::getSkillIds(OrderedSet<int>& skillIds, eStat statType) const {
    if (const auto* chance = getSkillTriggerChance(statType))
        skillIds.insert(chance->skillId);
}

void BulletRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_moveSpeed, m_hitSkillId);
    for (int& modelId : m_modelIds)
        cells.read(modelId);
    cells.read(m_hitEffectId, m_sfxId);
}

void CardRow::parse(TableCells& cells) {
    StatEffectRow::parse(cells);
    cells.read(m_nameId, m_iconId, m_cardType, m_weight);
    // Takes its cells from between the weight and the overlap flag, so it cannot move.
    parseStatEffects(cells, 2);
    cells.read(m_isOverlapping);
}

} // namespace Game
