/*
 * Builds a soldier from the tables and ties it to the road. Its spawn data is not handed in with
 * the entity data but taken from the closest way point.
 */
#include "game/entity/character/Soldier.h"

#include "game/entity/model/CharacterModels.h"
#include "game/goal/DefaultGoals.h"
#include "game/map/GameMap.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"

namespace Game {

REGISTER_COMPONENT(Soldier);

void Soldier::initialize(EntityData& data) {
    Character::initialize(data);
    // The search starts from the soldier itself, so it comes after the base set-up.
    const auto wayPoint =
        GameMap::instance()->findPoint(GameQuadTreeHelper::getInstance()->searchClosestWayPointId(*this));
    // Without a way point the member stays empty and spawnData() returns null, which its callers
    // must expect.
    m_spawnData = wayPoint ? wayPoint->getSpawnData() : std::nullopt;
}

void Soldier::initStat(int id, int level) {
    Character::initStat(id, level);
    const auto row = tableOf<SoldierUpgradeTable>().findRow(id, level);
    // A level missing from the table must stop here, before row->stats() goes through a null
    // pointer.
    if (!row)
        fail("soldier {} has no level {}", id, level);
    setStats(id, row->stats());
}

const std::vector<int>* Soldier::getSkillTriggerIds(int id) const {
    return &rowOf<SoldierRow>(id)->skillTriggerIds();
}

void Soldier::initGoalAgent(Uuid uuid) {
    Agent::initGoalAgent(uuid, std::make_shared<SoldierDefaultGoal>());
}

void Soldier::initSfxIds(int id) {
    const auto row = rowOf<SoldierRow>(id);
    m_meleeAttackSfxId = row->meleeAttackSfxId();
    m_deadSfxId = row->deadSfxId();
}

void Soldier::loadModel(bool /*isUpgrade*/) {
    const auto row = rowOf<SoldierRow>(id());
    setAttackType(row->attackType());
    Entity::loadModel<SoldierModel>(row->modelId());
}

} // namespace Game
