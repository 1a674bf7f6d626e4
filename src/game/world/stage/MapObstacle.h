#pragma once

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Object.h"

namespace Game {
using namespace Engine;

class ObstaclePointData;

// Cuts one of the map's boxes out of the navigation mesh.
class MapObstacle : public Component {
public:
    static void describe(Fields<MapObstacle>& f) { f("m_obstacle", &MapObstacle::m_obstacle); }

    void initialize(const ObstaclePointData& pointData);

private:
    Ref<NavMeshObstacle> m_obstacle;
};

} // namespace Game
