#pragma once

#include "game/entity/building/Tower.h"
#include "game/entity/model/AttackRangeIndicator.h"
#include "zelnor/common/Args.h"

namespace Game {

// A tower of the player's. Destroyed, it stays as a wreck that can be rebuilt; unfinished, it is removed.
class OurTower : public Tower {
public:
    // The object message that shows or hides a tower's range. Arguments: its Uuid, and a bool.
    static constexpr int attackRangeMessageId = 0;

    void Dispose() override;
    eEntity entityType() const override { return eEntity::Tower; }
    void initialize(EntityData& data) override;
    void setDead() override;
    void upgrade(int level, const LocalStats& baseStats, const std::vector<int>& cardIds) override;
    int getBaseSkillId() const override { return skillId(); }
    int getSkillEffectIndex() const override { return m_bulletModelIndex; }

    int repairMineral() const { return m_repairMineral; }
    // From 0 to 1.
    float getHealthPercentage() const { return stats().health() / stats().maxHealth(); }

protected:
    void loadModel(bool isUpgrade) override;
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    void initStat(int id, int level) override;
    const std::vector<int>* getSkillTriggerIds(int id) const override;
    int getSkillId(int id) const override;
    int getConstructionTime(bool isReconstruction) const override;
    void loadDestroyedModel() override { loadWreck(); }

private:
    void setMinerals(int id);
    void setActiveAttackRangeIndicatorCallback(const Args& datas);
    void loadAttackRangeIndicator();
    void destroyAttackRangeIndicator();

    Ref<AttackRangeIndicator> m_attackRangeIndicator;
    int m_repairMineral = 0;
    int m_bulletModelIndex = 0;
};

// Marks a map point where the player may build.
class OurTowerDeploySlot : public Component {
public:
    void initialize(int mapPointId, Vec3 position);
    int mapPointId() const { return m_mapPointId; }

private:
    int m_mapPointId = 0;
};

} // namespace Game
