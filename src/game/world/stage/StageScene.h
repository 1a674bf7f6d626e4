#pragma once

#include "engine/core/Signal.h"
#include "game/map/GameMap.h"
#include "game/map/StagePanningZoomingCamera2D.h"
#include "game/world/scene/GameScene.h"

namespace Engine {
class CuboidCollider;
}

namespace Game {

class Castle;
class HealingZone;
class ReactiveMonsterSpawnZone;
class Tower;

// The world half of a stage: it builds the field from the map, and its state machine runs the battle on it.
class StageScene : public GameScene {
public:
    static void describe(Fields<StageScene>& f);

    static int getStageDifficultyId(int stageId, eStageDifficulty difficulty);

    void initialize(const SceneLoadDataPtr& loadData) override;
    void Dispose() override;

    // The castles, towers and zones follow in a later frame.
    void beginInit(int stageId);
    void beginReady();
    void endReady();
    void beginBattle();
    void endBattle();

    void createTowerDeploySlot(int mapPointId);
    void followHeroWithCamera(bool isFollow) { m_panningZoomCamera->followHero(isFollow); }
    void shakeCamera() { startRoutine(coShakeCamera()); }

    Ref<CuboidCollider> moveCollider() const { return m_moveCollider; }
    Ref<StagePanningZoomingCamera2D> panningZoomCamera() const { return m_panningZoomCamera; }

    // What the player has tapped: a free map point, or a building with the object that its panel should follow.
    Signal<int> deploySlotPicked;
    Signal<Ref<Tower>, Ref<Object>> towerPicked;
    Signal<Ref<Castle>, Ref<Object>> castlePicked;

private:
    void loadMap(int stageId);
    void initPanningZoomingCamera();
    void createCastle(int stageId);
    void createReactiveMonsterSpawnZone(Vec3 position);
    void createHealingZone();
    void createTowers();
    void createMonsterTowers(int stageId);
    void createQuadTreeMapPoint();
    void createMapObstacles();
    static Routine coShakeCamera();

    Ref<GameMap> m_map;
    Ref<Object> m_towerDeploySlots;
    Ref<StagePanningZoomingCamera2D> m_panningZoomCamera;
    Ref<CuboidCollider> m_moveCollider;
    std::vector<Ref<HealingZone>> m_healingZones;
    Ref<ReactiveMonsterSpawnZone> m_reactiveMonsterSpawnZone;
};

} // namespace Game
