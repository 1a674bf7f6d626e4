#pragma once

#include "game/entity/Agent.h"

namespace Game {

class MinerModel;

// Stands at a mine and digs minerals during the battle.
class Miner : public Agent {
public:
    struct MinerData : AgentData {
        // Of the mine that it faces.
        float minePositionX = 0;
    };

    eEntity entityType() const override { return eEntity::Miner; }
    void initialize(EntityData& data) override;
    // It digs on.
    void endBattle() override {}

    int oneMiningMineral() const { return m_oneMiningMineral; }
    void addOneMiningMineral(int mineral) { m_oneMiningMineral += mineral; }
    void createMineMineralHud(int mineral);
    float getMineSpeed() const { return stats().mineSpeed(); }
    float getMineTime() const { return 1 / getMineSpeed(); }

protected:
    void loadModel(bool isUpgrade) override;
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    void initStat(int id, int level) override;
    void initGoalAgent(Uuid uuid) override;

private:
    Ref<MinerModel> m_minerModel;
    float m_minePositionX = 0;
    int m_oneMiningMineral = 0;
};

} // namespace Game
