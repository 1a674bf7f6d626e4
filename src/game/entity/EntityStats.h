#pragma once

#include "game/entity/BattleFormulaHelper.h"

namespace Game {

// A unit's health and combat values: its base stats, and the last stats that cards, equipment and buffs make of them.
class EntityStats {
public:
    using Items = std::vector<std::shared_ptr<LocalItem>>;

    struct UpdateData {
        std::vector<int> cardIds{};
        Items equipmentItems{};
        BuffStats buffStats{};
        // Takes the result even when nothing modifies the base stats.
        bool isForceApply = false;
    };

    // At full health.
    void initialize(int entityId, eEntity entityType, LocalStats baseStats, std::vector<int> cardIds,
                    Items equipmentItems = {}, int baseSkillId = 0, OrderedSet<int> skillIdsByTrigger = {});
    // These three keep the health's share of its maximum, and answer whether any stats were replaced.
    bool update(const UpdateData& updateData);
    bool upgrade(LocalStats baseStats, UpdateData updateData);
    bool applySelectCard(int selectCardId, const UpdateData& updateData);

    float health() const { return m_health; }
    float maxHealth() const { return m_maxHealth; }
    bool isDead() const { return m_health <= 0 && !m_baseStats.isEmpty(); }
    bool isFullHealth() const;
    // Answers the damage, which may exceed the health that was left; 0 for an evaded blow.
    float setDamage(float attackPower);
    // Draws a number.
    bool isEvade() const;
    void setHealing(float hp) { m_health = std::min(m_health + hp, m_maxHealth); }
    void setHealth(float health) { m_health = health; }

    float attackPower() const { return m_attackPower; }
    float enemySearchRange() const { return m_enemySearchRange; }
    float moveSpeed() const { return m_moveSpeed; }
    float attackRange() const { return m_attackRange; }
    // The range squared.
    float sqrtAttackRange() const { return m_attackRange * m_attackRange; }
    int rangedAttacktargetCount() const { return m_rangedAttacktargetCount; }
    float mineSpeed() const { return m_mineSpeed; }
    int attackCount() const { return m_attackCount; }

    const LocalStats& baseStats() const { return m_baseStats; }
    const LocalStats& lastStats() const { return m_lastStats; }
    // Replaced, never changed, so that a shot in flight can keep it. Null before initialize.
    const std::shared_ptr<const LocalSkillStats>& lastSkillStats() const { return m_lastSkillStats; }
    const LocalSkillTriggerStats& lastSkillTriggerStats() const { return m_lastSkillTriggerStats; }
    int getIntValue(eStat stat) const { return m_lastStats.getIntValue(stat); }
    float getFloatValue(eStat stat) const { return m_lastStats.getFloatValue(stat); }
    bool hasStat(eStat stat) const { return m_lastStats.hasStat(stat); }
    int getSkillTriggerProbability(eStat statType, int skillId) const {
        return m_lastSkillTriggerStats.getProbability(statType, skillId);
    }

private:
    BattleFormulaHelper::SimulationData createSimulData(const UpdateData& updateData) const;
    bool setStats(const UpdateData& updateData);
    void setLastStats(LocalStats stats);
    void setLastSkillStats(const BattleFormulaHelper::SkillStat& skill);
    void checkMaxMinerCount();

    float m_health = 0;
    float m_maxHealth = 0;
    float m_attackPower = 0;
    float m_enemySearchRange = 0;
    float m_attackRange = 0;
    float m_moveSpeed = 0;
    int m_rangedAttacktargetCount = 0;
    float m_mineSpeed = 0;
    float m_defense = 0;
    int m_attackCount = 0;
    // A probability.
    float m_evade = 0;

    eEntity m_entityType = eEntity::None;
    // The unit's kind, id and skills.
    StatEffectTarget m_identity;
    LocalStats m_baseStats;
    LocalStats m_lastStats;
    std::shared_ptr<const LocalSkillStats> m_lastSkillStats;
    LocalSkillTriggerStats m_lastSkillTriggerStats;
};

} // namespace Game
