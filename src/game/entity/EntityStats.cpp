/*
 * Works out a unit's combat values by running its base stats, cards, equipment and buffs through
 * BattleFormulaHelper::simulate, and caches the numbers as plain fields. Every change ends in
 * setStats, which starts again from the base stats, so modifiers do not pile up and a caller
 * passes the whole set each time. Taking new stats refills the health, which update then scales
 * back to its former share. Damage and evasion work on the cached fields.
 */
#include "game/entity/EntityStats.h"

#include "engine/core/Random.h"
#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Mine.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

void EntityStats::initialize(int entityId, eEntity entityType, LocalStats baseStats, std::vector<int> cardIds,
                             Items equipmentItems, int baseSkillId, OrderedSet<int> skillIdsByTrigger) {
    m_entityType = entityType;
    m_identity = {GameHelper::toStatEffectMainObjectType(entityType), entityId, baseSkillId,
                  std::move(skillIdsByTrigger)};
    m_baseStats = std::move(baseStats);
    // Forced, so that a unit without any modifier still gets its stats and health. The fields set
    // above must come first, as the simulation reads them.
    setStats({.cardIds = std::move(cardIds), .equipmentItems = std::move(equipmentItems), .isForceApply = true});
}

bool EntityStats::update(const UpdateData& updateData) {
    // Read before setStats, which may overwrite both with the new maximum.
    const float oldMaxHealth = m_maxHealth;
    const float oldHealth = m_health;
    const bool isChanged = setStats(updateData);
    // 50 of 100 becomes 75 when the maximum grows to 150. If the stats were not replaced, the
    // ratio is 1. An old maximum of 0 has no share to keep and cannot be divided by.
    if (oldMaxHealth > 0)
        m_health = oldHealth * (m_maxHealth / oldMaxHealth);
    return isChanged;
}

bool EntityStats::upgrade(LocalStats baseStats, UpdateData updateData) {
    m_baseStats = std::move(baseStats);
    // Without this, a new base that nothing modifies could leave the stats of the old one in
    // place.
    updateData.isForceApply = true;
    return update(updateData);
}

bool EntityStats::applySelectCard(int selectCardId, const UpdateData& updateData) {
    return BattleFormulaHelper::isCardMatching(selectCardId, m_identity) && update(updateData);
}

BattleFormulaHelper::SimulationData EntityStats::createSimulData(const UpdateData& updateData) const {
    return {m_identity, m_baseStats, updateData.cardIds, updateData.equipmentItems, updateData.buffStats};
}

bool EntityStats::setStats(const UpdateData& updateData) {
    BattleFormulaHelper::Result result = BattleFormulaHelper::simulate(createSimulData(updateData));
    const bool isNormalApplied = updateData.isForceApply || result.normal.isApplied();
    const bool isSkillApplied = updateData.isForceApply || result.skill.isApplied;
    if (isNormalApplied)
        setLastStats(std::move(result.normal.lastStats));
    if (isSkillApplied)
        setLastSkillStats(result.skill);
    // Replaced on every call, and not counted in the answer.
    m_lastSkillTriggerStats = std::move(result.skillTriggerStats);
    return isNormalApplied || isSkillApplied;
}

void EntityStats::setLastStats(LocalStats stats) {
    m_lastStats = std::move(stats);
    m_health = m_maxHealth = static_cast<float>(getIntValue(eStat::Health));
    m_attackPower = getFloatValue(eStat::AttackPower);
    m_enemySearchRange = getFloatValue(eStat::EnemySearchRange);
    m_moveSpeed = getFloatValue(eStat::MoveSpeed);
    m_mineSpeed = getFloatValue(eStat::MineSpeed);
    m_attackRange = getFloatValue(eStat::AttackRange);
    m_defense = getFloatValue(eStat::Defense);
    m_rangedAttacktargetCount = getIntValue(eStat::RangedAttackTargetCount);
    m_attackCount = getIntValue(eStat::AttackCount);
    // From percent to a fraction: 25 becomes 0.25.
    m_evade = getFloatValue(eStat::Evade) * 0.01f;
    checkMaxMinerCount();
}

void EntityStats::setLastSkillStats(const BattleFormulaHelper::SkillStat& skill) {
    auto skillStats = std::make_shared<LocalSkillStats>();
    for (const auto& [skillId, stat] : skill.stats)
        skillStats->add(skillId, stat.lastStats.copy());
    m_lastSkillStats = std::move(skillStats);
}

void EntityStats::checkMaxMinerCount() {
    if (m_entityType != eEntity::OurCastle || EntityHelper::isNullInstance())
        return;
    const EntityHelper& entities = *EntityHelper::instance();
    const Ref<Mine> mine = entities.getEntity<Mine>(entities.findFirstUuid(eEntity::Mine));
    // With 5 positions a count of 8 is stored as 5. The cap goes into the last stats only, so the
    // next simulation starts from the uncapped base. While no mine is registered, the count stays
    // as it is.
    if (mine && getIntValue(eStat::MinerCount) > mine->minerPositionCount())
        m_lastStats.setStat(eStat::MinerCount, std::to_string(mine->minerPositionCount()), LocalValue::eValue::Int);
}

bool EntityStats::isFullHealth() const {
    return MathHelper::isEqual(m_health, m_maxHealth);
}

bool EntityStats::isEvade() const {
    // At 0.25, a draw of 0.4 is a hit and one of 0.2 is evaded.
    if (service<Random>().value() > m_evade)
        return false;
    Logx::trace("Success Evade, probability {0}", m_evade);
    return true;
}

float EntityStats::setDamage(float attackPower) {
    // Before initialize the base stats are empty: no damage is taken and no number drawn.
    if (m_baseStats.isEmpty() || isEvade())
        return 0;
    const float damage = BattleFormulaHelper::calcDamage(attackPower, m_defense);
    m_health = std::max(m_health - damage, 0.f);
    return damage;
}

} // namespace Game
