/*
 * Builds a stage's field and passes the start and end of the battle on to its zones. initialize()
 * sets the stage in StageHelper and starts the state machine at Init, and the states then call the
 * begin and end methods here. beginInit() readies the quadtree and the camera and starts loading
 * the map, whose callback turns the map's points into castles, healing zones, tower slots, monster
 * towers, way points and obstacles. The reactive zone is made only when the monsters' castle has
 * been created.
 */
#include "game/world/stage/StageScene.h"

#include "engine/core/Random.h"
#include "engine/picking/Shapes.h"
#include "engine/render/Camera.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GameResourceHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/world/StageHelper.h"
#include "game/world/stage/HealingZone.h"
#include "game/world/stage/ReactiveMonsterSpawnZone.h"
#include "game/world/stage/StageSceneStateMachine.h"

namespace Game {

REGISTER_COMPONENT(StageScene);

void StageScene::describe(Fields<StageScene>& f) {
    f("m_map", &StageScene::m_map)("m_towerDeploySlots", &StageScene::m_towerDeploySlots);
    f("m_panningZoomCamera", &StageScene::m_panningZoomCamera)("m_moveCollider", &StageScene::m_moveCollider);
}

int StageScene::getStageDifficultyId(int stageId, eStageDifficulty difficulty) {
    const auto row = GameTableHelper::instance().findRow(stageId, difficulty);
    // A pair that the table lacks is reported here with the stage and the difficulty, before
    // anything can use the id.
    if (!row)
        fail("stage {} has no difficulty {}", stageId, enumName(difficulty));
    return row->id();
}

void StageScene::initialize(const SceneLoadDataPtr& loadData) {
    GameScene::initialize(loadData);
    setQualitySettings();
    const auto& data = loadDataAs<StageSceneLoadData>(loadData);
    const int stageDifficultyId = getStageDifficultyId(data.stageId, data.difficulty);
    // Must precede the state machine, whose states read the stage and the difficulty from
    // StageHelper.
    StageHelper::instance().initialize(data.stageId, data.difficulty);
    GameSoundHelper::getInstance()->playStageBgm(data.stageId);
    // StageSceneStateInitCase::begin() reads these four values by position, so their order and
    // types have to match there.
    initStateMachine<StageSceneStateMachine>(
        eStageSceneState::Init, Args(data.stageId, stageDifficultyId, data.enterStatus, data.isEncourageCard));
}

void StageScene::Dispose() {
    // The scene outlasts this call by a frame or two, in which no event may go on without its units.
    stopAllRoutines();
    EntityHelper::instance()->Dispose();
    GameScene::Dispose();
}

void StageScene::beginInit(int stageId) {
    // Comes before the map, whose callback adds the quadtree's way points.
    GameQuadTreeHelper::getInstance()->initStage();
    loadMap(stageId);
    initPanningZoomingCamera();
}

void StageScene::loadMap(int stageId) {
    m_map->load(stageId, boundTo(this, [this, stageId] {
                    createCastle(stageId);
                    createHealingZone();
                    createTowers();
                    createMonsterTowers(stageId);
                    createQuadTreeMapPoint();
                    createMapObstacles();
                }));
}

void StageScene::initPanningZoomingCamera() {
    m_panningZoomCamera->initialize(m_map->getCastlePoint(true)->position());
    // The hero is looked up at each call and not kept, so the camera gets nullopt while there is
    // none and the current one otherwise.
    m_panningZoomCamera->setHeroLocator([]() -> std::optional<Vec3> {
        const auto hero = EntityHelper::instance()->getHero();
        return hero ? std::optional(hero->position()) : std::nullopt;
    });
}

void StageScene::createCastle(int stageId) {
    const auto stage = rowOf<StageRow>(stageId);
    for (const auto& point : m_map->points().castlePointDatas) {
        // isMonster is copied into the callback, which then does not depend on the loop's point
        // when the castle is reported. Only the monsters' castle gets a reactive zone around it.
        const auto onCreated = boundTo(this, [this, isMonster = point->isMonster](Ref<Castle> castle) {
            if (isMonster)
                createReactiveMonsterSpawnZone(castle->position());
        });
        EntityHelper::instance()->createCastle(point->isMonster, stage->getCastleId(point->isMonster), 1,
                                               point->position(), point->rallyPosition(), point->id, onCreated);
    }
}

void StageScene::createReactiveMonsterSpawnZone(Vec3 position) {
    m_reactiveMonsterSpawnZone = GameResourceHelper::getInstance()->loadReactiveMonsterSpawnZone(object(), position);
}

void StageScene::createHealingZone() {
    // Without the hero m_healingZones stays empty, and the loops in beginBattle() and endBattle()
    // do nothing.
    if (!StageHelper::instance().isEntranceObject(eStageEntranceObject::Hero))
        return;
    for (const auto& point : m_map->points().healingZonePointDatas) {
        // A point whose row id is 0 is logged and passed over, and the others still get their
        // zones.
        if (point->healingZoneRowId == 0)
            Logx::error("HealingZoneRowId of HealingZonePoint {0} is zero", point->id);
        else
            m_healingZones.push_back(GameResourceHelper::getInstance()->loadHealingZone(
                object(), point->healingZoneRowId, point->position()));
    }
}

void StageScene::createTowers() {
    for (const auto& point : m_map->points().towerPointDatas)
        createTowerDeploySlot(point->id);
}

void StageScene::createTowerDeploySlot(int mapPointId) {
    if (const auto point = m_map->findPoint(mapPointId))
        EntityHelper::instance()->createTowerDeploySlot(m_towerDeploySlots, mapPointId, point->position());
}

void StageScene::createMonsterTowers(int stageId) {
    const auto row = tableOf<MonsterTowerDeployTable>().findRow(stageId);
    if (!row)
        return;
    // An id that the map lacks, or that belongs to another kind of point, gives null in the cast,
    // and that deployment is left out.
    for (const auto& deploy : row->e_deploy())
        if (const auto point = std::dynamic_pointer_cast<TowerPointData>(m_map->findPoint(deploy.mapPointId)))
            EntityHelper::instance()->createMonsterTower(deploy.monsterTowerId, point->id, point->position());
}

void StageScene::createQuadTreeMapPoint() {
    for (const auto& point : m_map->points().wayPointDatas)
        EntityHelper::instance()->createQuadTreeWayPoint(point->position(), point->id);
}

void StageScene::createMapObstacles() {
    for (const auto& point : m_map->points().obstaclePointDatas)
        GameResourceHelper::getInstance()->loadMapObstacle(object(), *point);
}

void StageScene::beginReady() {
    m_map->setBgColor(GameSettings::instance()->common().stageReadyBgColor);
    StageHelper::instance().clearSelectCards();
}

void StageScene::endReady() {
    m_map->setBgColor({1, 1, 1, 1});
}

// Needs the reactive zone, so the monsters' castle must have been created before the battle
// begins. There may be no healing zones.
void StageScene::beginBattle() {
    m_panningZoomCamera->setIsPause(false);
    for (const auto& zone : m_healingZones)
        zone->beginBattle();
    m_reactiveMonsterSpawnZone->beginBattle();
}

void StageScene::endBattle() {
    for (const auto& zone : m_healingZones)
        zone->endBattle();
    m_reactiveMonsterSpawnZone->endBattle();
}

Routine StageScene::coShakeCamera() {
    const auto shake = GameSettings::instance()->cameraShake();
    const Ref<Object> camera = Camera::main()->object();
    // The shake lasts a number of frames and not a time. Each offset replaces the one before
    // instead of adding to it, so the camera cannot drift out of the range, and setting zero at
    // the end puts it back at rest.
    for (int frame = 0; frame < shake.count; ++frame) {
        const float x = service<Random>().range(shake.range.min, shake.range.max);
        const float y = service<Random>().range(shake.range.min, shake.range.max);
        camera->setLocalPosition({x, y, 0});
        co_await nextFrame();
    }
    camera->setLocalPosition(Vec3(0));
}

} // namespace Game
