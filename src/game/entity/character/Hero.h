#pragma once

#include "engine/core/Clock.h"
#include "game/entity/character/Character.h"
#include "game/entity/model/AttackRangeIndicator.h"

namespace Game {

// The one unit that the player steers. It wears equipment and casts its skill on request.
class Hero : public Character {
public:
    struct HeroData : AgentData {};

    void Dispose() override;
    eEntity entityType() const override { return eEntity::Hero; }
    void initialize(EntityData& data) override;
    void setMotion(eEntityMotion motion, bool isLoop) override;
    void setDead() override;
    // Becomes that hero, and goes on with its walk or fight.
    void transformation(int newHeroId) override;
    bool setDamage(float attackPower, int attackCount, Uuid attackerUuid) override;
    EntityStats::Items getEquipmentItems() const override { return m_equipmentItems; }

    float getMaxHealth() const { return stats().maxHealth(); }
    // Whether it has struck or been struck lately, by the wall clock.
    bool isCombatState() const;
    void addSkillGoal();

    // For the stick's press, which is ignored during the skill motion, and for its release.
    void addMoveControlPadGoal();
    void endMoveControlPadGoal();
    bool isPadHeld() const { return m_isPadHeld; }
    // A unit vector, or zero.
    Vec3 padDir() const { return m_padDir; }
    void setPadDir(Vec3 padDir) { m_padDir = padDir; }

protected:
    void loadModel(bool isUpgrade) override;
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    void setAnimationEvents() override;
    void initStat(int id, int level) override;
    const std::vector<int>* getSkillTriggerIds(int id) const override;
    int getSkillId(int id) const override;
    void initGoalAgent(Uuid uuid) override;
    void initSfxIds(int id) override;
    void applyStats() override;
    void attackEvent() override;

private:
    void skillEvent();
    void markCombat();
    void loadAttackRangeIndicator();
    void destroyAttackRangeIndicator();

    // In seconds.
    int m_nonCombatTime = 0;
    Ticks m_combatStateTicks = 0;
    EntityStats::Items m_equipmentItems;
    Vec3 m_padDir{0};
    bool m_isPadHeld = false;
    Ref<AttackRangeIndicator> m_attackRangeIndicator;
};

} // namespace Game
