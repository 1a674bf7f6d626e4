/*
 * Sets up a monster tower from its table row and adjusts its blows against a hero. Stats, skill,
 * model and building time depend on the id alone, not on the level. When it falls, it asks for a
 * deploy slot at its map point and for an additional monster spawn.
 */
#include "game/entity/building/MonsterTower.h"

#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/EntitySearch.h"
#include "game/entity/model/BuildingModels.h"
#include "game/helper/GameMsgHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/world/messages/GameMsg.h"

namespace Game {

REGISTER_COMPONENT(MonsterTower);

void MonsterTower::initialize(EntityData& data) {
    Tower::initialize(data);
    const auto row = rowOf<MonsterTowerRow>(data.id);
    m_heroAttackMultiplier = row->heroAttackMultiplier();
    m_attackPerHeroLevel = row->attackPerHeroLevel();
}

void MonsterTower::initStat(int id, int level) {
    Tower::initStat(id, level);
    setStats(id, rowOf<MonsterTowerRow>(id)->stats());
}

int MonsterTower::getSkillId(int id) const {
    return rowOf<MonsterTowerRow>(id)->skillId();
}

int MonsterTower::getConstructionTime(bool /*isReconstruction*/) const {
    return rowOf<MonsterTowerRow>(id())->constructionTime();
}

void MonsterTower::loadModel(bool /*isUpgrade*/) {
    // Set before the model is requested, as OurTower does too.
    setAttackType(eAttackType::Ranged);
    Entity::loadModel<MonsterTowerModel>(rowOf<MonsterTowerRow>(id())->modelId(),
                                         std::make_shared<BuildingModel::BuildingData>());
}

void MonsterTower::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Tower::setModel(model, data);
    setDirection(eEntityDirection::Left);
}

void MonsterTower::setDead() {
    Tower::setDead();
    EntityHelper::instance()->addRemoveEntity(uuid());
    // The message carries this tower's map point, so the slot appears where the tower stood.
    GameMsgHelper::instance()->add(std::make_shared<CreateTowerDeploySlotMsg>(mapPointId()));
    EntityHelper::instance()->additionalSpawnDue.emit(eAdditionalMonsterSpawn::DestroyTower);
}

float MonsterTower::getAttackPowerByType(float attackPower, const Agent& target) const {
    if (target.entityType() != eEntity::Hero)
        return attackPower;
    const float base = isOnlyHeroWithinRange() ? attackPower * m_heroAttackMultiplier : attackPower;
    // Only the base power is multiplied, not the level bonus. With power 100, multiplier 1.5 and
    // 10 per level, a level 3 hero takes 150 + 20 = 170 alone, but 100 + 20 = 120 in company. At
    // level 1 the bonus is 0.
    return base + static_cast<float>(m_attackPerHeroLevel * (target.level() - 1));
}

bool MonsterTower::isOnlyHeroWithinRange() const {
    // Two results are enough: a second one already proves that the hero is not alone, whoever it
    // is.
    const EntitySearch search{.team = GameHelper::getOpposingTeam(entityTeam()),
                              .isRanged = true,
                              .position = position(),
                              .halfSize = Vec2(stats().enemySearchRange()),
                              .maxCount = 2};
    const std::vector<Uuid> found = search.run();
    // The size is tested first, as front() on an empty vector is undefined.
    return found.size() == 1 && found.front() == EntityHelper::instance()->heroUuid();
}

} // namespace Game
