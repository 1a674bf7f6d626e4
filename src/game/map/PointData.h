#pragma once

#include "zelnor/value/Vectors.h"

// The places on a stage's map. Public fields are those of the map's document; initGame derives the rest.
namespace Game {
using namespace Zelnor;

// Where a unit starts on the road, and the lane that it keeps from there on.
class SpawnData {
public:
    SpawnData() = default;
    SpawnData(int pointId, bool isRightBoundary, float boundaryDirNormalize, int nextPointId, Vec3 spawnPosition)
        : m_pointId(pointId), m_isRightBoundary(isRightBoundary), m_boundaryDirNormalize(boundaryDirNormalize),
          m_nextPointId(nextPointId), m_spawnPosition(spawnPosition) {}

    int pointId() const { return m_pointId; }
    bool isRightBoundary() const { return m_isRightBoundary; }
    // From 0 on the centre line to 1 on the edge.
    float boundaryDirNormalize() const { return m_boundaryDirNormalize; }
    int nextPointId() const { return m_nextPointId; }
    Vec3 spawnPosition() const { return m_spawnPosition; }

private:
    int m_pointId = 0;
    bool m_isRightBoundary = false;
    float m_boundaryDirNormalize = 0;
    int m_nextPointId = 0;
    Vec3 m_spawnPosition;
};

// Any point. One that is not on a road gives neutral answers about roads.
class PointData {
public:
    static void describe(Fields<PointData>& f) { f("id", &PointData::id)("p", &PointData::p); }

    virtual ~PointData() = default;

    virtual void initGame() { m_position = p.toVector3(); }
    virtual int getRandNextId() const { return 0; }
    virtual int getRandPrevId() const { return 0; }
    virtual Vec3 getRoadPosition(bool /*isRightBoundary*/, float /*boundaryDirNormalize*/) const { return {}; }
    virtual std::optional<SpawnData> getSpawnData() const { return std::nullopt; }
    virtual int getNextCount() const { return 0; }
    virtual int getPrevCount() const { return 0; }
    virtual bool isNextId(int /*pointId*/) const { return false; }
    virtual bool isPrevId(int /*pointId*/) const { return false; }

    Vec3 position() const { return m_position; }
    int getCount(bool isNext) const { return isNext ? getNextCount() : getPrevCount(); }
    int getRandId(bool isNext) const { return isNext ? getRandNextId() : getRandPrevId(); }
    bool isId(int pointId, bool isNext) const { return isNext ? isNextId(pointId) : isPrevId(pointId); }

    int id = 0;
    SVector2 p;

private:
    Vec3 m_position;
};

// A point of the road. "Next" is toward the player's castle.
class LinkPointData : public PointData {
public:
    // One edge of the road, as seen from the point.
    struct Boundary {
        Vec3 position;
        Vec3 dir;
        float length = 0;
    };

    static void describe(Fields<LinkPointData>& f);

    void initGame() override;
    int getRandNextId() const override;
    int getRandPrevId() const override;
    Vec3 getRoadPosition(bool isRightBoundary, float boundaryDirNormalize) const override;
    // Somewhere on the way to the first next point, which the scene's GameMap must know.
    std::optional<SpawnData> getSpawnData() const override;
    int getNextCount() const override { return static_cast<int>(nextIds.size()); }
    int getPrevCount() const override { return static_cast<int>(prevIds.size()); }
    bool isNextId(int pointId) const override { return std::ranges::count(nextIds, pointId) > 0; }
    bool isPrevId(int pointId) const override { return std::ranges::count(prevIds, pointId) > 0; }

    const Boundary& getBoundary(bool isRightBoundary) const {
        return isRightBoundary ? m_rightBoundary : m_leftBoundary;
    }
    Vec3 getBoundaryDirOffset(bool isRightBoundary, float boundaryDirNormalize) const;
    int getFirstNextId() const { return nextIds.empty() ? 0 : nextIds.front(); }

    SVector2 leftP;
    SVector2 rightP;
    std::vector<int> nextIds;
    std::vector<int> prevIds;

protected:
    SpawnData spawnInRandomLane(int nextPointId, Vec3 alongRoad) const;

private:
    Boundary m_leftBoundary;
    Boundary m_rightBoundary;
};

class CastlePointData : public LinkPointData {
public:
    static void describe(Fields<CastlePointData>& f) {
        f("isMonster", &CastlePointData::isMonster)("rp", &CastlePointData::rp);
    }

    void initGame() override;
    Vec3 rallyPosition() const { return m_rallyPosition; }

    bool isMonster = false;
    SVector2 rp;

private:
    Vec3 m_rallyPosition;
};

class WayPointData : public LinkPointData {
public:
    std::optional<SpawnData> getSpawnData() const override { return spawnInRandomLane(id, {}); }
};

class SpawnPointData : public LinkPointData {};
class TowerPointData : public PointData {};
class MinePointData : public PointData {};

class HealingZonePointData : public PointData {
public:
    static void describe(Fields<HealingZonePointData>& f) {
        f("healingZoneRowId", &HealingZonePointData::healingZoneRowId);
    }

    int healingZoneRowId = 0;
};

// A box that walkers go around.
class ObstaclePointData : public PointData {
public:
    static void describe(Fields<ObstaclePointData>& f) {
        f("c", &ObstaclePointData::c)("s", &ObstaclePointData::s)("e", &ObstaclePointData::e);
    }

    Vec3 center() const { return c.toVector3(); }
    Vec3 size() const { return s.toVector3(); }
    Vec3 euler() const { return e.toVector3(); }

    SVector3 c;
    SVector3 s;
    SVector3 e;
};

} // namespace Game
