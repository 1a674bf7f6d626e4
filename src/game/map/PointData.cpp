/*
 * Works out the geometry of road points and picks where units start and which point they go to
 * next. initGame turns the document's coordinates into positions and edge vectors, on which the
 * lane and spawn calculations depend. A lane is a side of the road and a fraction of the distance
 * to that edge, so it can be carried over to points where the road has another width.
 */
#include "game/map/PointData.h"

#include "game/map/GameMap.h"
#include "zelnor/value/ProbabilityHelper.h"

namespace Game {
namespace {

// Draws a number only where there is a choice.
int pickId(const std::vector<int>& ids) {
    if (ids.empty())
        return 0;
    return ids.size() == 1 ? ids.front() : ProbabilityHelper::getRand(ids);
}

// For a centre at (2, 0) and an edge at (5, 4) the offset is (3, 4), giving length 5 and direction
// (0.6, 0.8).
LinkPointData::Boundary boundaryOf(Vec3 centre, SVector2 edge) {
    const Vec3 offset = edge.toVector3() - centre;
    return {edge.toVector3(), normalized(offset), glm::length(offset)};
}

} // namespace

void LinkPointData::describe(Fields<LinkPointData>& f) {
    f("leftP", &LinkPointData::leftP)("rightP", &LinkPointData::rightP);
    f("nextIds", &LinkPointData::nextIds)("prevIds", &LinkPointData::prevIds);
}

void LinkPointData::initGame() {
    // Has to come first: both boundaries are measured from position(), which the base sets.
    PointData::initGame();
    m_leftBoundary = boundaryOf(position(), leftP);
    m_rightBoundary = boundaryOf(position(), rightP);
}

int LinkPointData::getRandNextId() const {
    return pickId(nextIds);
}

int LinkPointData::getRandPrevId() const {
    return pickId(prevIds);
}

Vec3 LinkPointData::getRoadPosition(bool isRightBoundary, float boundaryDirNormalize) const {
    return position() + getBoundaryDirOffset(isRightBoundary, boundaryDirNormalize);
}

Vec3 LinkPointData::getBoundaryDirOffset(bool isRightBoundary, float boundaryDirNormalize) const {
    const Boundary& boundary = getBoundary(isRightBoundary);
    // With direction (0.6, 0.8), length 5 and fraction 0.5, the offset is (1.5, 2), halfway to the
    // edge.
    return boundary.dir * boundary.length * boundaryDirNormalize;
}

std::optional<SpawnData> LinkPointData::getSpawnData() const {
    const int nextId = getFirstNextId();
    const auto next = nextId > 0 ? GameMap::instance()->findPoint(nextId) : nullptr;
    // Picks a spot along the straight line to the next point: if that is 10 units away and the
    // draw gives 0.3, the unit starts 3 units along. Without a next point the shift is zero and
    // the unit starts beside this point.
    return spawnInRandomLane(nextId, next ? (next->position() - position()) * service<Random>().value() : Vec3());
}

SpawnData LinkPointData::spawnInRandomLane(int nextPointId, Vec3 alongRoad) const {
    const bool isRight = service<Random>().value() < 0.5f;
    const float lane = service<Random>().value();
    // The lane is measured at this point and the shift along the road is added on top, so the
    // road's width at the next point plays no part.
    return {id, isRight, lane, nextPointId, getRoadPosition(isRight, lane) + alongRoad};
}

void CastlePointData::initGame() {
    LinkPointData::initGame();
    m_rallyPosition = rp.toVector3();
}

} // namespace Game
