#pragma once

#include "game/common/StageEnums.h"
#include "game/entity/Agent.h"
#include "game/entity/SlotMap.h"
#include "game/quadtree/QuadTreeWayPoint.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/common/UUID.h"

#include <map>

namespace Game {

class Castle;
class Hero;
class LocalCastle;
class LocalTower;
class Monster;
class OurTowerDeploySlot;

// Makes the units of the scene, finds them by uuid and runs them. Units come and go only at the two ends of update().
class EntityHelper : public ComponentSingleton<EntityHelper> {
public:
    template <class T>
    using Created = std::function<void(Ref<T>)>;

    void Dispose();
    void update(float dt);

    // Creation. Castles and the hero can be found at once, the others from the next update on.

    void createCastle(bool isMonster, int castleId, int castleLevel, Vec3 position, Vec3 rallyPosition, int mapPointId,
                      Created<Castle> callback = {});
    void createHero(int heroId, int heroLevel, Vec3 position, std::function<void()> callback = {});
    // Only calls back where the stage allows no hero.
    void createStageHero(int heroId, int heroLevel, Vec3 position, std::function<void()> callback = {});
    // Calls back with each monster, and with null when it cannot make them all.
    void spawnMonsters(int spawnMapPointId, int monsterId, int monsterCount, int monsterLevel,
                       const Created<Monster>& callback = {});
    void spawnAFKMonster(int monsterId, Vec3 position, const LocalStats& stats);
    void spawnSoldier(int soldierId, int soldierLevel, int spawnCount);
    // These two do nothing where the stage allows no towers.
    void createTower(const LocalTower& localTower, Vec3 position, int orderMineral);
    void createTowerDeploySlot(Ref<Object> parent, int mapPointId, Vec3 position);
    void createMonsterTower(int monsterTowerId, int mapPointId, Vec3 position);
    void createQuadTreeWayPoint(Vec3 position, int mapPointId);

    // The two roads of every creation: registered at once, or queued. `data` is the record of T.
    template <class T, class Data>
    void createEntity(IntKey resourceId, Data data, Created<T> callback = {}) {
        popEntity(resourceId, std::make_shared<Data>(std::move(data)), false, downcasting(std::move(callback)));
    }
    template <class T, class Data>
    void addEntity(IntKey resourceId, Data data, Created<T> callback = {}) {
        popEntity(resourceId, std::make_shared<Data>(std::move(data)), true, downcasting(std::move(callback)));
    }

    // Removal.

    // At the end of the next update.
    void addRemoveEntity(Uuid uuid) { m_entitiesToRemove.push_back(uuid); }
    void disposeEntities();
    void destroyTowerDeploySlot(int mapPointId);
    void destroyAllTowerDeploySlots();

    // Lookups, which give null, 0 or the zero vector for what is not there.

    template <class T = Entity>
    Ref<T> getEntity(Uuid uuid) const {
        const Ref<Entity>* entity = m_entities.find(uuid);
        if (!entity)
            return {};
        if constexpr (std::is_same_v<T, Agent>)
            return (*entity)->asAgent();
        else
            return entity->as<T>();
    }
    template <class T = Entity>
    std::vector<Ref<T>> findEntities(eEntity entityType) const {
        std::vector<Ref<T>> found;
        for (const Uuid uuid : findUuids(entityType))
            if (const Ref<T> entity = getEntity<T>(uuid))
                found.push_back(entity);
        return found;
    }
    // A unit or a way point.
    IQuadTreeEntity* getQuadTreeEntity(Uuid uuid);
    std::vector<Uuid> findUuids(eEntity entityType) const;
    Uuid findFirstUuid(eEntity entityType) const;
    // The dead count until they are removed.
    int getCount(eEntity entityType) const;
    void getRemainCount(eEntity entityType, const std::function<void(int)>& callback) const {
        callback(getCount(entityType));
    }

    Uuid heroUuid() const { return m_heroUuid; }
    Uuid ourCastleUuid() const { return m_ourCastleUuid; }
    int monsterCastleMapPointId() const { return m_monsterCastleMapPointId; }
    Ref<Hero> getHero() const;
    Ref<Castle> getOurCastle() const;
    Ref<Castle> getMonsterCastle() const;
    Vec3 getOurCastlePosition() const { return positionOf(m_ourCastleUuid); }
    Vec3 getMonsterCastlePosition() const { return positionOf(m_monsterCastleUuid); }
    Vec3 getCastleHeroPosition() const;
    // Throws when the point has no slot.
    Vec3 getTowerDeployPosition(int mapPointId) const;

    // Orders to many units.

    void beginBattle();
    void endBattle();
    void applySelectCard(const std::vector<int>& cardIds, int selectCardId);
    void upgrade(eEntity entityType, int level, const LocalStats& baseStats, const std::vector<int>& cardIds);
    void upgradeCastle(int stageId, int level, const LocalCastle& localCastle, const std::vector<int>& cardIds);
    void addOneMiningMineral(int oneMiningMineral);
    void setDeadEntities(eEntity entityType);
    void setExplosionEntities(eEntity entityType, bool isTimeOut);
    void setIdleAllEntities();
    void setSoldierAction(eSoldierAction soldierAction);

    // What the scene's systems hear of the battle.

    // The monsters' castle has taken its first hit, or one of their towers has fallen.
    Signal<eAdditionalMonsterSpawn> additionalSpawnDue;
    // After removals that leave no monster.
    Signal<> noMonsterLeft;
    // After a spawnMonsters that made them all.
    Signal<> monstersSpawned;
    // With its id and position, before the idle mode is asked for its respite.
    Signal<int, Vec3> afkMonsterDied;

private:
    template <class T>
    static Created<Entity> downcasting(Created<T> callback) {
        return [callback = std::move(callback)](Ref<Entity> entity) {
            if (callback)
                callback(entity.as<T>());
        };
    }

    void popEntity(int resourceId, std::shared_ptr<Entity::EntityData> data, bool isQueued, Created<Entity> callback);
    void registEntity(Ref<Entity> entity);
    void addEntityByType(Uuid uuid, eEntity entityType) { m_entitiesByType[entityType].insert(uuid, uuid); }
    void removeEntityByType(Uuid uuid, eEntity entityType) { m_entitiesByType[entityType].erase(uuid); }
    void updateAddEntities();
    void updateRemoveEntities();
    void disposeEntity(Entity& entity);
    Vec3 positionOf(Uuid uuid) const;

    UUID m_uuid;
    SlotMap<Uuid, Ref<Entity>> m_entities;
    std::map<eEntity, SlotMap<Uuid, Uuid>> m_entitiesByType;
    std::vector<Uuid> m_entitiesToRemove;
    std::vector<Ref<Entity>> m_entitiesToAdd;
    Uuid m_ourCastleUuid = 0;
    Uuid m_monsterCastleUuid = 0;
    int m_monsterCastleMapPointId = 0;
    Uuid m_heroUuid = 0;
    SlotMap<int, Ref<OurTowerDeploySlot>> m_towerDeploySlots;
    std::unordered_map<Uuid, QuadTreeWayPoint> m_wayPointEntities;
};

// Null when it is not registered.
inline Ref<Agent> findAgent(Uuid uuid) {
    return EntityHelper::instance()->getEntity<Agent>(uuid);
}

// Null when it is dead, too.
inline Ref<Agent> findLivingAgent(Uuid uuid) {
    const Ref<Agent> agent = findAgent(uuid);
    return Entity::checkIsDead(agent) ? nullptr : agent;
}

} // namespace Game
