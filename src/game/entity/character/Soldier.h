#pragma once

#include "game/entity/character/Character.h"

namespace Game {

// Walks the roads to the monsters' castle, unless ordered to hold or to defend.
class Soldier : public Character {
public:
    struct SoldierData : AgentData {};

    eEntity entityType() const override { return eEntity::Soldier; }
    void initialize(EntityData& data) override;

protected:
    void loadModel(bool isUpgrade) override;
    void initStat(int id, int level) override;
    const std::vector<int>* getSkillTriggerIds(int id) const override;
    void initGoalAgent(Uuid uuid) override;
    void initSfxIds(int id) override;
};

} // namespace Game
