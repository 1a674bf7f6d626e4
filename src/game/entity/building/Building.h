#pragma once

#include "game/entity/Agent.h"

namespace Game {

// An agent that does not walk, and leaves a wreck or explodes.
class Building : public Agent {
public:
    struct BuildingData : AgentData {};

    void initialize(EntityData& data) override;
    void setDead() override;
    virtual bool isConstructing() const { return false; }
    // How it ends with a lost or won battle.
    virtual void explosion(bool isTimeOut);

protected:
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    // In seconds.
    virtual int getConstructionTime(bool /*isReconstruction*/) const { return 0; }
    virtual void loadDestroyedModel() {}
    virtual void loadExplosionModel() { loadDestroyedModel(); }
};

} // namespace Game
