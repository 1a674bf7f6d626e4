/*
 * Sets up an obstacle from its map point: the object takes the position and rotation, the obstacle
 * component its centre and size.
 */
#include "game/world/stage/MapObstacle.h"

#include "game/map/PointData.h"

namespace Game {

REGISTER_COMPONENT(MapObstacle);

void MapObstacle::initialize(const ObstaclePointData& pointData) {
    object().setPosition(pointData.position());
    object().setLocalEulerAngles(pointData.euler());
    m_obstacle->setCenter(pointData.center());
    m_obstacle->setSize(pointData.size());
    m_obstacle->setCarving(true);
}

} // namespace Game
