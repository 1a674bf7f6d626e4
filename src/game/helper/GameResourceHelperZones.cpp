/*
 * Instantiates the objects that a stage's map places: healing zones, monster spawn zones and
 * obstacles. Each loader names its template and leaves the shared steps to placed(), which
 * attaches the object to its parent and initializes it with the values that this kind needs. A
 * failed instantiation is passed on as null.
 */
#include "game/helper/GameResourceHelper.h"
#include "game/world/stage/HealingZone.h"
#include "game/world/stage/MapObstacle.h"
#include "game/world/stage/ReactiveMonsterSpawnZone.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {
namespace {

template <class T, class... Values>
Ref<T> placed(Ref<T> mapObject, Ref<Object> parent, const Values&... values) {
    // A missing template has been logged already.
    if (!mapObject)
        return {};
    // The parent is set before initialize(), so the object already has its place in the tree when
    // it takes its values.
    GraphicHelper::setParent(parent, mapObject->object());
    mapObject->initialize(values...);
    return mapObject;
}

} // namespace

Ref<HealingZone> GameResourceHelper::loadHealingZone(Ref<Object> parent, int healingZoneId, Vec3 position) {
    return placed(instantiate<HealingZone>(eResource::HealingZone), parent, healingZoneId, position);
}

Ref<ReactiveMonsterSpawnZone> GameResourceHelper::loadReactiveMonsterSpawnZone(Ref<Object> parent, Vec3 position) {
    return placed(instantiate<ReactiveMonsterSpawnZone>(eResource::ReactiveMonsterSpawnZone), parent, position);
}

void GameResourceHelper::loadMapObstacle(Ref<Object> parent, const ObstaclePointData& pointData) {
    placed(instantiate<MapObstacle>(eResource::MapObstacle), parent, pointData);
}

} // namespace Game
