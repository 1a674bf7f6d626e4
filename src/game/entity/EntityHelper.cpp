/*
 * Owns the entities of the battlefield and finds them by uuid or by type. Creation fills a data
 * record, pops an object from the pool, gives it a uuid and initializes it, then registers it at
 * once or queues it. Each update() admits the queue, updates the registered entities and disposes
 * those marked for removal, so that the collection holds still while it is walked. Way points and
 * tower deploy slots are kept in maps of their own, apart from that cycle. The battle-wide orders
 * at the end reach units through the same collection.
 */
#include "game/entity/EntityHelper.h"

#include "game/entity/building/Castle.h"
#include "game/entity/building/MonsterTower.h"
#include "game/entity/building/OurTower.h"
#include "game/entity/character/Hero.h"
#include "game/entity/character/Miner.h"
#include "game/entity/character/Monster.h"
#include "game/entity/character/Soldier.h"
#include "game/goal/MovePathGoals.h"
#include "game/goal/StandingGoals.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/map/GameMap.h"
#include "game/server/member/LocalCastle.h"
#include "game/server/member/LocalTower.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/StageHelper.h"
#include "zelnor/common/Callback.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

namespace {

// The limit on attackers set here is the one for units that are no boss; castles and spawned
// monsters replace it afterwards.
template <class Data>
Data makeData(int id, int level, eTeam team, Vec3 position) {
    Data data;
    data.id = id;
    data.level = level;
    data.team = team;
    data.position = position;
    data.maxAttackingMeCount = GameSettings::instance()->battle().getMaxAttackingMeCount(false);
    return data;
}

Monster::MonsterData makeMonsterData(const MonsterRow& row, int level, Vec3 position) {
    auto data = makeData<Monster::MonsterData>(row.id(), level, eTeam::B, position);
    data.isMonster = true;
    data.scale = row.scale();
    return data;
}

bool isAllowed(eStageEntranceObject kind) {
    return StageHelper::instance().isEntranceObject(kind);
}

// An action outside the three gives null, which setSoldierAction() takes as no new goal.
GoalPtr goalOf(eSoldierAction action) {
    switch (action) {
    case eSoldierAction::Idle: return std::make_shared<SearchAttackTargetGoal>();
    case eSoldierAction::Attack: return std::make_shared<MoveToSearchAttackPathGoal>();
    case eSoldierAction::Defense: return std::make_shared<MoveToDefenseGoal>();
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(EntityHelper);

void EntityHelper::Dispose() {
    disposeEntities();
    destroyAllTowerDeploySlots();
}

// The order matters: units queued since the last frame get their first update in this one, and a
// unit marked for removal during the loop stays valid until the loop is over.
void EntityHelper::update(float dt) {
    updateAddEntities();
    m_entities.forEach([dt](const Ref<Entity>& entity) { entity->guarded("update", [&] { entity->update(dt); }); },
                       [](const Ref<Entity>& ahead) {
                           if (const Entity* entity = ahead.get())
                               entity->prefetchUpdate();
                       });
    updateRemoveEntities();
}

void EntityHelper::updateAddEntities() {
    for (const Ref<Entity>& entity : m_entitiesToAdd)
        registEntity(entity);
    m_entitiesToAdd.clear();
}

void EntityHelper::updateRemoveEntities() {
    // Leaving here also keeps noMonsterLeft quiet in frames that remove nothing.
    if (m_entitiesToRemove.empty())
        return;
    // Taking the whole batch first means that a removal asked for during a disposal waits for the
    // next update and doesn't disturb this loop. A uuid that is already gone is skipped.
    for (const Uuid uuid : std::exchange(m_entitiesToRemove, {}))
        if (const Ref<Entity> entity = getEntity(uuid))
            disposeEntity(*entity);
    // The signal follows any batch that leaves no registered monster, even one that removed only
    // other kinds, so it can come more than once. Monsters still in the queue don't count.
    if (getCount(eEntity::Monster) == 0)
        noMonsterLeft.emit();
}

void EntityHelper::popEntity(int resourceId, std::shared_ptr<Entity::EntityData> data, bool isQueued,
                             Created<Entity> callback) {
    GamePoolHelper::getInstance()->pop<Entity>(resourceId,
                                               boundTo(this, [this, data, isQueued, callback](Ref<Entity> entity) {
                                                   // The uuid is written into the shared record when
                                                   // the object arrives, and before initialize(), which
                                                   // copies it. Each pop therefore needs a record of
                                                   // its own.
                                                   data->uuid = m_uuid.make();
                                                   // A queued entity is initialized right away too, so
                                                   // it is in the quadtree before it is in m_entities.
                                                   // Its callback also runs before it is registered.
                                                   entity->initialize(*data);
                                                   if (isQueued)
                                                       m_entitiesToAdd.push_back(entity);
                                                   else
                                                       registEntity(entity);
                                                   callback(entity);
                                               }));
}

// An entity is in both indexes or in neither; disposeEntity() takes it out of both.
void EntityHelper::registEntity(Ref<Entity> entity) {
    m_entities.insert(entity->uuid(), entity);
    addEntityByType(entity->uuid(), entity->entityType());
}

void EntityHelper::disposeEntity(Entity& entity) {
    // Copied first, because both indexes are cleared by this uuid after the entity has been
    // disposed.
    const Uuid uuid = entity.uuid();
    if (uuid == m_heroUuid)
        m_heroUuid = 0;
    entity.Dispose();
    removeEntityByType(uuid, entity.entityType());
    m_entities.erase(uuid);
}

void EntityHelper::disposeEntities() {
    m_heroUuid = m_ourCastleUuid = m_monsterCastleUuid = 0;
    m_monsterCastleMapPointId = 0;
    // Registers the queued ones so that the loop below disposes them too; left in the queue, they
    // would turn up in the next update.
    updateAddEntities();
    m_entities.forEach([](const Ref<Entity>& entity) { entity->Dispose(); });
    m_entities.clear();
    m_entitiesByType.clear();
    m_entitiesToRemove.clear();
    // Way points are held by value and aren't in m_entities, so they leave the quadtree here. The
    // map taken out lives until the loop ends, which keeps each one valid while the tree lets go
    // of it.
    for (auto& [uuid, wayPoint] : std::exchange(m_wayPointEntities, {}))
        if (wayPoint.quadTreeNodeIndex() >= 0)
            QuadTreeHelper::instance()->removeEntity(wayPoint);
}

void EntityHelper::createCastle(bool isMonster, int castleId, int castleLevel, Vec3 position, Vec3 rallyPosition,
                                int mapPointId, Created<Castle> callback) {
    auto data = makeData<Castle::CastleData>(castleId, castleLevel, isMonster ? eTeam::B : eTeam::A, position);
    // Any number of units may attack a castle at the same time.
    data.maxAttackingMeCount = -1;
    data.isMonster = isMonster;
    data.rallyPosition = rallyPosition;
    createEntity<Castle>(eResource::Castle, data, [this, mapPointId, callback](Ref<Castle> castle) {
        (castle->isMonster() ? m_monsterCastleUuid : m_ourCastleUuid) = castle->uuid();
        // Only the monsters' castle has its map point remembered.
        if (castle->isMonster())
            m_monsterCastleMapPointId = mapPointId;
        callIfSet(callback, castle);
    });
}

void EntityHelper::createHero(int heroId, int heroLevel, Vec3 position, std::function<void()> callback) {
    createEntity<Hero>(eResource::Hero, makeData<Hero::HeroData>(heroId, heroLevel, eTeam::A, position),
                       [this, position, callback](Ref<Hero> hero) {
                           // Stored before the message goes out, since getHero() looks the hero up
                           // by this field.
                           m_heroUuid = hero->uuid();
                           GamePoolHelper::getInstance()->popHeroSpawnEffect(position);
                           UIComponent::sendMessage(eUIMessage::CreateHero, hero);
                           callIfSet(callback);
                       });
}

// On a stage without a hero the callback still runs, so a caller that waits for it can go on.
void EntityHelper::createStageHero(int heroId, int heroLevel, Vec3 position, std::function<void()> callback) {
    if (isAllowed(eStageEntranceObject::Hero))
        createHero(heroId, heroLevel, position, std::move(callback));
    else
        callIfSet(callback);
}

void EntityHelper::spawnMonsters(int spawnMapPointId, int monsterId, int monsterCount, int monsterLevel,
                                 const Created<Monster>& callback) {
    const Ref<Castle> castle = getMonsterCastle();
    // The callback gets null when there is nothing to spawn or no castle to spawn from, so it must
    // be ready for that.
    if (monsterId == 0 || monsterCount == 0 || !castle)
        return callIfSet(callback, nullptr);
    castle->launch();
    const GameMap& map = *GameMap::instance();
    const auto point = map.findPoint(spawnMapPointId);
    const auto row = rowOf<MonsterRow>(monsterId);
    for (int i = 0; i < monsterCount; ++i) {
        // Asked anew for each monster, so it can fail midway: if the third of five gets none, two
        // have been requested and stay, the callback gets one null, and monstersSpawned isn't
        // emitted.
        const std::optional<SpawnData> spawnData = point && row ? point->getSpawnData() : std::nullopt;
        if (!spawnData)
            return callIfSet(callback, nullptr);
        const bool isFromCastle = spawnMapPointId == map.monsterCastlePointId();
        // A monster from the castle's own point starts at the castle's entrance and not at its
        // spawn position, but it still receives the spawn data.
        auto data = makeMonsterData(*row, monsterLevel,
                                    isFromCastle ? castle->getEntrancePosition() : spawnData->spawnPosition());
        data.spawnData = spawnData;
        // Replaces the limit from makeData(), which doesn't know whether the row is a boss.
        data.maxAttackingMeCount = GameSettings::instance()->battle().getMaxAttackingMeCount(row->isBoss());
        data.healthMultiplier = StageHelper::instance().monsterHealthMultiplier();
        Logx::trace("spawn monster {0}", data.position);
        // The callback is handed on with each monster, so it runs once per monster and not once
        // per wave.
        addEntity<Monster>(eResource::Monster, std::move(data), callback);
    }
    monstersSpawned.emit();
}

// Takes its stats from the caller instead of a level, and has neither spawn data nor a castle
// behind it. The id must have a row.
void EntityHelper::spawnAFKMonster(int monsterId, Vec3 position, const LocalStats& stats) {
    auto data = makeMonsterData(*rowOf<MonsterRow>(monsterId), 0, position);
    data.afkStats = stats;
    addEntity<Monster>(eResource::Monster, std::move(data));
}

void EntityHelper::spawnSoldier(int soldierId, int soldierLevel, int spawnCount) {
    // Our castle must exist by now; unlike spawnMonsters(), nothing here stands in for a missing
    // one.
    Castle& castle = *getOurCastle();
    castle.launch();
    for (int i = 0; i < spawnCount; ++i)
        addEntity<Soldier>(eResource::Soldier, makeData<Soldier::SoldierData>(soldierId, soldierLevel, eTeam::A,
                                                                              castle.getEntrancePosition()));
}

void EntityHelper::createTower(const LocalTower& localTower, Vec3 position, int orderMineral) {
    if (!isAllowed(eStageEntranceObject::Tower))
        return;
    auto data = makeData<Tower::TowerData>(localTower.id(), localTower.level(), eTeam::A, position);
    data.mapPointId = localTower.mapPointId();
    data.orderMineral = orderMineral;
    addEntity<OurTower>(eResource::Tower, data);
}

// The level is fixed at 1, and the stage's list of entrance objects isn't consulted as it is for
// our own towers.
void EntityHelper::createMonsterTower(int monsterTowerId, int mapPointId, Vec3 position) {
    auto data = makeData<Tower::TowerData>(monsterTowerId, 1, eTeam::B, position);
    data.mapPointId = mapPointId;
    addEntity<MonsterTower>(eResource::MonsterTower, data);
}

void EntityHelper::createTowerDeploySlot(Ref<Object> parent, int mapPointId, Vec3 position) {
    if (!isAllowed(eStageEntranceObject::Tower))
        return;
    // Keeps one slot per map point: creating a second one there destroys the first.
    destroyTowerDeploySlot(mapPointId);
    const auto slot = GameResourceHelper::getInstance()->instantiate<OurTowerDeploySlot>(eResource::OurTowerDeploySlot);
    GraphicHelper::setParent(parent, slot->object());
    slot->initialize(mapPointId, position);
    m_towerDeploySlots.insert(mapPointId, slot);
}

void EntityHelper::destroyTowerDeploySlot(int mapPointId) {
    if (const auto* slot = m_towerDeploySlots.find(mapPointId); slot && *slot)
        (*slot)->object().destroy();
    m_towerDeploySlots.erase(mapPointId);
}

void EntityHelper::destroyAllTowerDeploySlots() {
    // The member is emptied before the slots are destroyed, so a lookup made meanwhile finds none
    // of them.
    std::exchange(m_towerDeploySlots, {}).forEach([](const Ref<OurTowerDeploySlot>& slot) {
        if (slot)
            slot->object().destroy();
    });
}

void EntityHelper::createQuadTreeWayPoint(Vec3 position, int mapPointId) {
    // Drawn from the same source as the entities' uuids, since getQuadTreeEntity() takes either
    // kind and tells them apart by uuid alone.
    const Uuid uuid = m_uuid.make();
    m_wayPointEntities[uuid].initialize(uuid, position, mapPointId);
}

// The quadtree knows its members only by uuid; this finds the object behind one, or null when it
// is gone.
IQuadTreeEntity* EntityHelper::getQuadTreeEntity(Uuid uuid) {
    if (const auto wayPoint = m_wayPointEntities.find(uuid); wayPoint != m_wayPointEntities.end())
        return &wayPoint->second;
    return getEntity(uuid).get();
}

// Returns a copy, so a caller can create or remove entities while it goes through the list.
std::vector<Uuid> EntityHelper::findUuids(eEntity entityType) const {
    std::vector<Uuid> uuids;
    if (const auto found = m_entitiesByType.find(entityType); found != m_entitiesByType.end())
        found->second.forEach([&](Uuid uuid) { uuids.push_back(uuid); });
    return uuids;
}

// First in the order that the type's own collection yields, not the nearest; 0 when there is none.
Uuid EntityHelper::findFirstUuid(eEntity entityType) const {
    const std::vector<Uuid> uuids = findUuids(entityType);
    return uuids.empty() ? 0 : uuids.front();
}

int EntityHelper::getCount(eEntity entityType) const {
    const auto found = m_entitiesByType.find(entityType);
    return found == m_entitiesByType.end() ? 0 : found->second.size();
}

Ref<Hero> EntityHelper::getHero() const {
    return getEntity<Hero>(m_heroUuid);
}

Ref<Castle> EntityHelper::getOurCastle() const {
    return getEntity<Castle>(m_ourCastleUuid);
}

Ref<Castle> EntityHelper::getMonsterCastle() const {
    return getEntity<Castle>(m_monsterCastleUuid);
}

// An unknown uuid gives the origin, which can't be told from an entity that really stands there.
Vec3 EntityHelper::positionOf(Uuid uuid) const {
    const Ref<Entity> entity = getEntity(uuid);
    return entity ? entity->position() : Vec3(0);
}

Vec3 EntityHelper::getCastleHeroPosition() const {
    const Ref<Castle> castle = getOurCastle();
    return castle ? castle->getHeroPosition() : Vec3(0);
}

// Unlike the other position lookups, a point without a slot is an error here and not the origin.
Vec3 EntityHelper::getTowerDeployPosition(int mapPointId) const {
    const auto* slot = m_towerDeploySlots.find(mapPointId);
    if (!slot)
        fail("map point {} has no deploy slot", mapPointId);
    return (*slot)->object().position();
}

void EntityHelper::beginBattle() {
    // Or a tower bought in this very frame would never be built.
    updateAddEntities();
    m_entities.forEach([](const Ref<Entity>& entity) { entity->beginBattle(); });
}

void EntityHelper::endBattle() {
    // Or a unit spawned in this very frame would fight on.
    updateAddEntities();
    m_entities.forEach([](const Ref<Entity>& entity) {
        // The dead are left out, because the base endBattle() would start the idle motion over
        // their death.
        if (!entity->isDead())
            entity->endBattle();
    });
}

void EntityHelper::applySelectCard(const std::vector<int>& cardIds, int selectCardId) {
    m_entities.forEach([&](const Ref<Entity>& entity) {
        // Cards work for team A only, and entities that don't fight give null from asAgent() and
        // are passed over.
        if (Agent* agent = entity->asAgent(); agent && agent->entityTeam() == eTeam::A)
            agent->applySelectCard(cardIds, selectCardId);
    });
}

void EntityHelper::upgrade(eEntity entityType, int level, const LocalStats& baseStats,
                           const std::vector<int>& cardIds) {
    // The same level and base stats go to each unit of the type; what differs between them is left
    // to the unit's own upgrade().
    for (const Ref<Agent>& agent : findEntities<Agent>(entityType))
        agent->upgrade(level, baseStats, cardIds);
}

void EntityHelper::upgradeCastle(int /*stageId*/, int level, const LocalCastle& localCastle,
                                 const std::vector<int>& cardIds) {
    localCastle.getCastleStats([&](const LocalStats& stats) { upgrade(eEntity::OurCastle, level, stats, cardIds); });
}

void EntityHelper::addOneMiningMineral(int oneMiningMineral) {
    for (const Ref<Miner>& miner : findEntities<Miner>(eEntity::Miner))
        miner->addOneMiningMineral(oneMiningMineral);
}

void EntityHelper::setDeadEntities(eEntity entityType) {
    for (const Ref<Agent>& agent : findEntities<Agent>(entityType)) {
        if (!agent->isDead()) {
            // The goal is replaced while the unit still lives, and setDead() follows directly. No
            // damage is dealt, so there is no attacker to credit.
            agent->setIdleGoal();
            agent->setDead();
        }
    }
}

void EntityHelper::setExplosionEntities(eEntity entityType, bool isTimeOut) {
    for (const Ref<Building>& building : findEntities<Building>(entityType)) {
        if (!building->isDead()) {
            building->setIdleGoal();
            // Buildings go through explosion() instead of setDead(), and it is told whether time
            // ran out.
            building->explosion(isTimeOut);
        }
    }
}

void EntityHelper::setIdleAllEntities() {
    m_entities.forEach([](const Ref<Entity>& entity) {
        if (Agent* agent = entity->asAgent(); agent && !agent->isDead())
            agent->setIdleGoal();
    });
}

void EntityHelper::setSoldierAction(eSoldierAction soldierAction) {
    for (const Ref<Agent>& soldier : findEntities<Agent>(eEntity::Soldier)) {
        if (soldier->isDead())
            continue;
        // Releasing the targets first also takes the soldier off their lists of attackers, which
        // frees a place under a target's limit: one that allows 3 and has 3 can be chosen again.
        soldier->attackingData().clearAttackingTargets();
        // Comes before addGoal(), or it would wipe the new order along with the old one.
        soldier->clearGoal();
        if (GoalPtr goal = goalOf(soldierAction))
            soldier->addGoal(std::move(goal));
    }
}

} // namespace Game
