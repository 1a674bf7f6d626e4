#pragma once

#include "game/entity/building/Tower.h"

namespace Game {

// A tower of the monsters', hard on a hero who comes alone. Its fall frees the site for the player.
class MonsterTower : public Tower {
public:
    eEntity entityType() const override { return eEntity::MonsterTower; }
    void initialize(EntityData& data) override;
    void setDead() override;
    int getBaseSkillId() const override { return skillId(); }
    float getAttackPowerByType(float attackPower, const Agent& target) const override;

protected:
    void loadModel(bool isUpgrade) override;
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    void initStat(int id, int level) override;
    int getSkillId(int id) const override;
    int getConstructionTime(bool isReconstruction) const override;
    void loadExplosionModel() override { loadWreck(); }

private:
    bool isOnlyHeroWithinRange() const;

    float m_heroAttackMultiplier = 1;
    int m_attackPerHeroLevel = 0;
};

} // namespace Game
