#pragma once

#include "game/map/PointData.h"

namespace Game {

NAMED_ENUM(eMapPointType, Spawn, Way, Castle, Tower, MonsterTower, Mine, HealingZone, Obstacle);

template <class P>
using PointList = std::vector<std::shared_ptr<P>>;

// All the points of a map, by kind and by id.
class MapPointData {
public:
    static void describe(Fields<MapPointData>& f);

    // Indexes and initializes the points. Throws for an id that is 0 or used twice.
    void setGameStatus();

    // Null for id 0, and with an error logged for an unknown one.
    std::shared_ptr<PointData> findPoint(int id) const;
    int getPointCount(eMapPointType type) const { return static_cast<int>(getPoints(type).size()); }
    // Null outside the list.
    std::shared_ptr<PointData> getPoint(eMapPointType type, int index) const;
    PointList<PointData> getPoints(eMapPointType type) const;

    float roadWidth = 0;
    SVector2 cameraPoint;
    PointList<CastlePointData> castlePointDatas;
    PointList<WayPointData> wayPointDatas;
    PointList<TowerPointData> towerPointDatas;
    PointList<TowerPointData> monsterTowerPointDatas;
    PointList<SpawnPointData> spawnPointDatas;
    PointList<MinePointData> minePointDatas;
    PointList<HealingZonePointData> healingZonePointDatas;
    PointList<ObstaclePointData> obstaclePointDatas;

private:
    std::unordered_map<int, std::shared_ptr<PointData>> m_points;
};

} // namespace Game
