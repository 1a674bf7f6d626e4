#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAttackingData.h"
#include "game/entity/EntityStats.h"
#include "game/entity/model/AgentModel.h"
#include "game/skill/SkillTrigger.h"
#include "zelnor/ai/GoalAgent.h"

namespace Zelnor {
class PoolParticle;
}

namespace Game {

class BuffManager;
class SpawnData;

// An entity that fights. Its goals decide what it does, and its animation's events when the blows land.
class Agent : public Entity {
public:
    struct AgentData : EntityData {
        // -1 is no limit.
        int maxAttackingMeCount = -1;
        int level = 0;
        bool isMonster = false;
    };

    static void describe(Fields<Agent>& f) { f("m_navMeshAgent", &Agent::m_navMeshAgent); }

    void Dispose() override;
    void initialize(EntityData& data) override;
    void update(float dt) override;
    void prefetchUpdate() const override { m_goalAgent.prefetch(); }
    void setDead() override;
    void setResurrection() override;
    void beginBattle() override { clearGoal(); }
    // Parks it until its goals are next cleared.
    void endBattle() override;
    void transformation(int newId) override;
    bool isMaxTargeted() const final { return m_attackingData.isMaxTargeted(); }
    Agent* asAgent() final { return this; }

    virtual bool isEnableMove() const { return false; }
    // The lane that it keeps on the road; null without one.
    virtual const SpawnData* spawnData() const { return nullptr; }
    virtual EntityStats::Items getEquipmentItems() const { return {}; }
    // The skill that replaces its plain attack, or 0.
    virtual int getBaseSkillId() const { return 0; }
    virtual int getSkillEffectIndex() const { return 0; }
    virtual float getAttackPowerByType(float attackPower, const Agent& /*target*/) const { return attackPower; }

    int level() const { return m_level; }
    const EntityStats& stats() const { return m_stats; }
    EntityStats& stats() { return m_stats; }
    bool isMonster() const { return m_isMonster; }
    BuffManager& buffManager() const { return *m_buffManager; }
    int skillId() const { return m_skillId; }
    eEntityMotion motionWhenUpgrade() const { return m_motionWhenUpgrade; }
    eAttackType attackType() const { return m_attackType; }
    void setAttackType(eAttackType attackType) { m_attackType = attackType; }
    bool isRanged() const { return m_attackType == eAttackType::Ranged; }
    EntityAttackingData& attackingData() { return m_attackingData; }
    // Where buff effects go.
    Object& buff() const;

    // Goals. After a killing blow nothing can clear or cover the dead goal.

    void addGoal(GoalPtr goal, bool isImmediately = false);
    void clearGoal();
    void setIdleGoal();
    void addAttackTargetGoal(Uuid targetUuid);
    int getCurrentGoalType() const { return m_goalAgent.getCurrentGoalType(); }

    // Navigation, which only a stage has.

    void setEnableNavMeshAgent(bool isEnable);
    void setNavMeshAgentScale(float scale);
    std::optional<NavPath> calculateNavMeshPath(Vec3 target) const;
    void setAirUnitNavMeshSettings(bool isAirUnit);

    // Stats and health.

    virtual void upgrade(int level, const LocalStats& baseStats, const std::vector<int>& cardIds);
    void updateStats();
    void applySelectCard(const std::vector<int>& cardIds, int selectCardId);
    void setHealing(float hp);
    void restoreHealth(bool isAutoRepair);

    // Combat.

    // Faces its first living target and starts the attack motion.
    void attack();
    // Without targets the skill finds its own.
    void runSkill(int skillId, const UuidSet* targetUuids);
    // `attackCount` hits, at least one. False when it was dead already.
    virtual bool setDamage(float attackPower, int attackCount, Uuid attackerUuid);

protected:
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    void disposeModel() override;
    void setAnimationEvents() override { setAttackAnimationEvent(); }
    void setIsDead(bool isDead) override;

    // An override calls this, then setStats.
    virtual void initStat(int /*id*/, int /*level*/) { m_stats = {}; }
    virtual const std::vector<int>* getSkillTriggerIds(int /*id*/) const { return nullptr; }
    virtual int getSkillId(int /*id*/) const { return 0; }
    virtual void initGoalAgent(Uuid uuid) = 0;
    virtual void initSfxIds(int /*id*/) {}
    virtual void applyStats();
    virtual void attackEvent();

    void initGoalAgent(Uuid uuid, GoalPtr defaultGoal) { m_goalAgent.initialize(uuid, std::move(defaultGoal)); }
    void setStats(int id, LocalStats baseStats);
    Ref<AgentModel> agentModel() const { return m_agentModel; }
    void initHealthHud(bool isConstructing);

    int m_meleeAttackSfxId = 0;
    int m_deadSfxId = 0;

private:
    void initSkillTrigger(int id);
    void initBuffManager();
    bool isNavigating() const;
    EntityStats::UpdateData createUpdateData(std::vector<int> cardIds) const;
    void setAttackSpeed();
    void popApplyCardEffect();
    void disposeApplyCardEffect();
    void setAttackAnimationEvent();
    void attackMelee();
    void fireBullet();
    void fireAt(const UuidSet& targetUuids, int customBulletId);
    void runSkillTrigger(eStat statType);
    void takeHit(float attackPower);
    void beginDying(Ref<Agent> killer);
    void fightBack(Uuid attackerUuid);
    bool isEnableFightBack() const;
    bool isEnableFightBack(const Entity& attacker) const;

    Ref<NavMeshAgent> m_navMeshAgent;
    int m_level = 0;
    // On a line of its own start, so that reading the stack before the unit's turn takes one line and not two.
    alignas(64) GoalAgent m_goalAgent;
    EntityAttackingData m_attackingData;
    EntityStats m_stats;
    Ref<AgentModel> m_agentModel;
    bool m_isMonster = false;
    // From the killing blow until it is dead.
    bool m_isDying = false;
    int m_skillId = 0;
    SkillTrigger m_skillTrigger;
    Ref<BuffManager> m_buffManager;
    Ref<PoolParticle> m_applyCardEffect;
    eEntityMotion m_motionWhenUpgrade = eEntityMotion::None;
    eAttackType m_attackType = eAttackType::None;
};

} // namespace Game
