#pragma once

#include "game/entity/building/Building.h"

namespace Game {

class UIConstructionTimeHud;

// A building on a map point. It takes a while to build, which starts only with the battle.
class Tower : public Building {
public:
    struct TowerData : BuildingData {
        int mapPointId = 0;
        // The price that was paid.
        int orderMineral = 0;
    };

    void Dispose() override;
    void initialize(EntityData& data) override;
    void setDead() override;
    // Builds it anew.
    void setResurrection() override;
    void beginBattle() override;
    bool isConstructing() const override { return m_isConstructing; }
    void explosion(bool isTimeOut) override;

    int mapPointId() const { return m_mapPointId; }
    int orderMineral() const { return m_orderMineral; }

protected:
    void setModel(EntityModel& model, const EntityModel::EntityData& data) override;
    void initGoalAgent(Uuid uuid) override;

    // Whether the model replaces that of a lower level.
    static bool isUpgradeModel(const EntityModel::EntityData& data);
    void loadWreck();

private:
    void initConstruction(AgentModel& model);
    void createConstructionTimeHud(AgentModel& model);
    void showConstruction(AgentModel& model, bool isStarted) const;
    Routine coConstruction(Ref<AgentModel> model);
    void completeConstruction();
    void cancelConstruction();
    void stopConstruction();
    void disposeConsturctionEffect();
    void disposeConstructionTimeHud();
    void loadBoomEffect() const;

    int m_mapPointId = 0;
    int m_orderMineral = 0;
    bool m_isReconstruction = false;
    int m_constructionTime = 0;
    RoutineHandle m_coConstruction;
    bool m_isConstructing = false;
    Ref<PoolParticle> m_constructionEffect;
    Ref<UIConstructionTimeHud> m_constructionTimeHud;
};

} // namespace Game
