/*
 * Turns the point lists of a map document into a store that can be searched by id or by kind and
 * index. setGameStatus walks the lists, checks the ids, fills the index and has each point derive
 * its runtime values. The index and the lists share the same point objects, so initializing a
 * point through one is visible through the other. Lookups by id need that call first, whereas
 * lookups by kind read the lists directly.
 */
#include "game/map/MapPointData.h"

#include "zelnor/common/Logx.h"

namespace Game {

void MapPointData::describe(Fields<MapPointData>& f) {
    f("roadWidth", &MapPointData::roadWidth)("cameraPoint", &MapPointData::cameraPoint);
    f("castlePointDatas", &MapPointData::castlePointDatas)("wayPointDatas", &MapPointData::wayPointDatas);
    f("towerPointDatas", &MapPointData::towerPointDatas);
    f("monsterTowerPointDatas", &MapPointData::monsterTowerPointDatas);
    f("spawnPointDatas", &MapPointData::spawnPointDatas)("minePointDatas", &MapPointData::minePointDatas);
    f("healingZonePointDatas", &MapPointData::healingZonePointDatas);
    f("obstaclePointDatas", &MapPointData::obstaclePointDatas);
}

void MapPointData::setGameStatus() {
    using enum eMapPointType;
    // Lets the method run again on the same data; without it every id would count as a duplicate
    // the second time.
    m_points.clear();
    for (const eMapPointType type : {Castle, Way, Tower, MonsterTower, Spawn, Mine, HealingZone, Obstacle})
        for (const auto& point : getPoints(type)) {
            // An id of 0 is kept free because the links and lookups use it for "no point".
            if (!point || point->id == 0)
                fail("a {} point of the map has no id", type);
            // The index spans all kinds, so a tower and a way point may not share an id either.
            // emplace leaves the first entry in place and reports false for the second.
            if (!m_points.emplace(point->id, point).second)
                fail("two points of the map have the id {}", point->id);
            // Runs after the checks, so a rejected point is not initialized; the points before it
            // already are when the exception leaves.
            point->initGame();
        }
}

std::shared_ptr<PointData> MapPointData::findPoint(int id) const {
    if (const auto found = m_points.find(id); found != m_points.end())
        return found->second;
    // 0 is a normal answer for a point without a successor, so it gives null without a log entry.
    if (id != 0)
        Logx::error("Failed find map point {0}", id);
    return nullptr;
}

std::shared_ptr<PointData> MapPointData::getPoint(eMapPointType type, int index) const {
    const PointList<PointData> points = getPoints(type);
    // std::ssize is signed, which keeps the comparison with index correct. With 2 points, indexes
    // 0 and 1 are valid, while 2 and -1 give null.
    return index >= 0 && index < std::ssize(points) ? points[index] : nullptr;
}

// Each call builds a new vector of base pointers, because a list of a derived type cannot be
// viewed as a list of PointData. Adding to the result does not change the map, but editing a point
// in it does.
PointList<PointData> MapPointData::getPoints(eMapPointType type) const {
    const auto all = [](const auto& list) { return PointList<PointData>(list.begin(), list.end()); };
    switch (type) {
    case eMapPointType::Spawn: return all(spawnPointDatas);
    case eMapPointType::Way: return all(wayPointDatas);
    case eMapPointType::Castle: return all(castlePointDatas);
    case eMapPointType::Tower: return all(towerPointDatas);
    case eMapPointType::MonsterTower: return all(monsterTowerPointDatas);
    case eMapPointType::Mine: return all(minePointDatas);
    case eMapPointType::HealingZone: return all(healingZonePointDatas);
    case eMapPointType::Obstacle: return all(obstaclePointDatas);
    }
    return {};
}

} // namespace Game
