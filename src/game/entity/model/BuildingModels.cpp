/*
 * Fills the building models from their spawn data and chooses their bullets and health bars. Each
 * initialize here casts the common EntityData to its own type by reference, which throws
 * std::bad_cast if the caller passes another kind. Bullets are looked up by entity id, in separate
 * tables for our towers and the monsters' towers.
 */
#include "game/entity/model/BuildingModels.h"

#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/battle/MonsterTables.h"

namespace Game {

REGISTER_COMPONENT(CastleModel);
REGISTER_COMPONENT(OurTowerModel);
REGISTER_COMPONENT(MonsterTowerModel);
REGISTER_COMPONENT(TowerDestroyedModel);
REGISTER_COMPONENT(MineModel);

void CastleModel::describe(Fields<CastleModel>& f) {
    f("m_heroPosition", &CastleModel::m_heroPosition)("m_entrancePosition", &CastleModel::m_entrancePosition);
}

void CastleModel::initialize(const EntityData& data) {
    BuildingModel::initialize(data);
    m_castle = dynamic_cast<const CastleData&>(data).castle;
}

eResource CastleModel::getHealthHudResourceId() const {
    // Any team but A, None included, gets the monsters' bar.
    return team() == eTeam::A ? eResource::UIOurCastleHealthHud : eResource::UIMonsterCastleHealthHud;
}

void OurTowerModel::initialize(const EntityData& data) {
    const auto& towerData = dynamic_cast<const OurTowerData&>(data);
    // Stored ahead of the base call, so that an initBulletLauncher made during it reads this
    // tower's index and not an earlier one.
    m_tower = towerData.tower;
    m_bulletModelIndex = towerData.bulletModelIndex;
    BuildingModel::initialize(data);
}

void OurTowerModel::initBulletLauncher(int entityId) {
    setBullet(rowOf<TowerRow>(entityId)->bulletId(), m_bulletModelIndex);
}

void MonsterTowerModel::initBulletLauncher(int entityId) {
    setBullet(rowOf<MonsterTowerRow>(entityId)->bulletId());
}

void TowerDestroyedModel::initialize(const EntityData& data) {
    EntityModel::initialize(data);
    m_tower = dynamic_cast<const Data&>(data).tower;
}

Vec3 MineModel::getMinerPosition(int index) const {
    // With three positions the indices 0 to 2 are valid. A negative index gets past this check,
    // but at() throws on it.
    Logx::assertTrue(index < minerPositionCount(), "The number of mining locations must be less than {0}, index is {1}",
                     minerPositionCount(), index);
    return m_minerPositions.at(index)->position();
}

} // namespace Game
