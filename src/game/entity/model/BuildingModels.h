/*
 * Defines the models of castles, towers, wrecks and mines, which add to the common model a link to
 * their game object or marked points in the scene. A model that needs more than the common data
 * nests its own struct, and whoever spawns it must pass that struct to initialize. Towers override
 * the hooks for bullet and health bar, the castle just the one for the bar.
 */
#pragma once

#include "game/entity/model/AgentModel.h"

namespace Game {

class Castle;
class Tower;

class BuildingModel : public AgentModel {
public:
    struct BuildingData : EntityData {
        // It replaces the model of a lower level.
        bool isUpgrade = false;
    };
};

// Marks where the hero appears and where soldiers or monsters come out.
class CastleModel : public BuildingModel {
public:
    // Derives from EntityData and not from BuildingData, so a castle carries no isUpgrade.
    struct CastleData : EntityData {
        Ref<Castle> castle;
    };

    static void describe(Fields<CastleModel>& f);

    void initialize(const EntityData& data) override;
    Ref<Castle> castle() const { return m_castle; }
    Vec3 heroPosition() const { return m_heroPosition->position(); }
    Vec3 entrancePosition() const { return m_entrancePosition->position(); }

protected:
    eResource getHealthHudResourceId() const override;

private:
    // A castle's template has to name both markers, as the getters read them without a test.
    Ref<Object> m_heroPosition;
    Ref<Object> m_entrancePosition;
    Ref<Castle> m_castle;
};

class OurTowerModel : public BuildingModel {
public:
    struct OurTowerData : BuildingData {
        Ref<Tower> tower;
        // Goes to setBullet along with the bullet id from the tower's table row.
        int bulletModelIndex = 0;
    };

    void initialize(const EntityData& data) override;
    Ref<Tower> tower() const { return m_tower; }

protected:
    void initBulletLauncher(int entityId) override;
    eResource getHealthHudResourceId() const override { return eResource::UIOurTowerHealthHud; }

private:
    Ref<Tower> m_tower;
    int m_bulletModelIndex = 0;
};

// Keeps no link to its tower and adds no data of its own, and its bullet is set without a model
// index.
class MonsterTowerModel : public BuildingModel {
protected:
    void initBulletLauncher(int entityId) override;
    eResource getHealthHudResourceId() const override { return eResource::UIMonsterTowerHealthHud; }
};

// The wreck that stands where a tower fell.
class TowerDestroyedModel : public EntityModel {
public:
    // A wreck is a plain EntityModel without the hooks for bullet and health bar, so the tower is
    // all it adds to the common data.
    struct Data : EntityData {
        Ref<Tower> tower;
    };

    void initialize(const EntityData& data) override;
    Ref<Tower> tower() const { return m_tower; }

private:
    Ref<Tower> m_tower;
};

// Marks where miners work.
class MineModel : public EntityModel {
public:
    static void describe(Fields<MineModel>& f) { f("m_minerPositions", &MineModel::m_minerPositions); }

    int minerPositionCount() const { return static_cast<int>(m_minerPositions.size()); }
    // The index runs from 0 to minerPositionCount() - 1.
    Vec3 getMinerPosition(int index) const;

private:
    std::vector<Ref<Object>> m_minerPositions;
};

} // namespace Game
