#pragma once

#include "game/entity/Agent.h"
#include "game/map/PointData.h"

namespace Game {

// An agent that walks, and fades away when it has died.
class Character : public Agent {
public:
    struct CharacterData : AgentData {};

    void initialize(EntityData& data) override;
    void setDead() override;
    bool isEnableMove() const override { return true; }
    const SpawnData* spawnData() const override { return m_spawnData ? &*m_spawnData : nullptr; }

    // Drops what it is doing and walks there by the roads.
    void move(Vec3 position);

protected:
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;

    std::optional<SpawnData> m_spawnData;

private:
    void setDeadDisappear(bool isRemove);
};

} // namespace Game
