/*
 * Takes units along the map's way points, one leg at a time. On arrival the route moves on, a fork
 * may replace it, and startLeg() then aims at the next point; once the route is empty, the last
 * leg goes straight to the destination. The fork methods work on the shared m_pathResult, whose
 * destination point and position are kept through detours because route() passes them on. The two
 * derived goals choose the destination with search(), and add fighting on the way or standing
 * guard at the end.
 */
#include "game/goal/MovePathGoals.h"

#include "game/entity/building/Castle.h"
#include "game/goal/StandingGoals.h"
#include "game/map/GameMap.h"
#include "game/quadtree/GameQuadTreeHelper.h"
#include "game/settings/GoalAgentSettings.h"

namespace Game {

void MovePathGoal::search(int destPoint, Vec3 destPosition, bool& isEnd) {
    Agent& agent = *getSelfAgent();
    const int start = GameQuadTreeHelper::getInstance()->searchClosestWayPointId(agent);
    m_pathResult = GameMap::instance()->search(start, destPoint, agent.position(), destPosition, destPoint);
    startLeg(agent, isEnd);
}

void MovePathGoal::startLeg(Agent& agent, bool& isEnd) {
    if (m_pathResult.isEmpty())
        return m_moveToPositionAction.initialize(agent, m_pathResult.destPosition());
    const auto point = GameMap::instance()->findPoint(m_pathResult.getNext());
    if (!point) {
        addEmptyGoal();
        isEnd = true;
        return;
    }
    const SpawnData lane = agent.spawnData() ? *agent.spawnData() : SpawnData();
    m_moveToPositionAction.initialize(agent,
                                      point->getRoadPosition(lane.isRightBoundary(), lane.boundaryDirNormalize()));
}

void MovePathGoal::update(float dt, bool& isEnd) {
    Agent& agent = *getSelfAgent();
    bool isArrive = false;
    m_moveToPositionAction.update(agent, dt, isArrive);
    if (!isArrive)
        return;
    // An empty route means that the leg just finished was the one to the destination itself.
    isEnd = m_pathResult.isEmpty() || !m_pathResult.moveNext();
    if (isEnd)
        return;
    // Has to come before startLeg(), since it may swap the route that the next leg is taken from.
    checkFork(agent);
    startLeg(agent, isEnd);
}

void MovePathGoal::resume(bool& isEnd) {
    MoveGoal::resume(isEnd);
    search(m_pathResult.destPoint(), m_pathResult.destPosition(), isEnd);
}

DijkstraPathTable::Result MovePathGoal::route(int start, int dest, Vec3 position) const {
    return GameMap::instance()->search(start, dest, position, m_pathResult.destPosition(), m_pathResult.destPoint());
}

void MovePathGoal::checkFork(const Agent& agent) {
    const auto point = GameMap::instance()->findPoint(m_pathResult.getCurrent());
    if (!point || (point->getNextCount() <= 1 && point->getPrevCount() <= 1))
        return;
    // If the roads split both ways, the next side wins; with 1 next and 3 previous points the
    // branch is drawn from the previous ones.
    const bool isNext = point->getNextCount() > 1;
    if (agent.isMonster())
        takeRandomBranch(agent.position(), *point, isNext);
    else
        wander(agent.position(), *point, isNext);
}

void MovePathGoal::takeRandomBranch(Vec3 position, const PointData& fork, bool isNext) {
    DijkstraPathTable::Result branch = route(fork.getRandId(isNext), m_pathResult.peekLast(), position);
    // A branch that leads straight back to the fork is dropped, and the unit keeps its route.
    if (branch.getNext() != fork.id)
        m_pathResult = std::move(branch);
}

// At fork 5 with neighbour 6, further fork 9 and destination 12, the branch counts only if the way
// from 9 to 12 avoids 5. The unit then takes 6 to 12, or 6 to 9 if the former would turn back to 5
// at once.
void MovePathGoal::wander(Vec3 position, const PointData& fork, bool isNext) {
    const int destPoint = m_pathResult.destPoint();
    const int neighbour = fork.getRandId(isNext);
    const int furtherFork = GameMap::instance()->getNextForkPointId(neighbour, isNext);
    if (furtherFork == 0) {
        // An earlier detour may have left a route that stops at a fork, so it is led back to the
        // destination.
        if (m_pathResult.peekLast() != destPoint)
            m_pathResult = route(fork.id, destPoint, position);
    } else if (!route(furtherFork, destPoint, position).hasPath(fork.id)) {
        DijkstraPathTable::Result branch = route(neighbour, destPoint, position);
        m_pathResult = branch.getNext() != fork.id ? std::move(branch) : route(neighbour, furtherFork, position);
    }
}

void MoveToSearchAttackPathGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    MovePathGoal::initialize(goalAgent, isEnd);
    const Agent& agent = *getSelfAgent();
    const EntityHelper& entities = *EntityHelper::instance();
    if (agent.entityType() == eEntity::Monster)
        search(GameMap::instance()->ourCastlePointId(), entities.getOurCastlePosition(), isEnd);
    else
        search(GameMap::instance()->monsterCastlePointId(), entities.getMonsterCastlePosition(), isEnd);
    m_searchAttackTargetAction.initialize(agent);
}

void MoveToSearchAttackPathGoal::update(float dt, bool& isEnd) {
    MovePathGoal::update(dt, isEnd);
    if (!isEnd)
        searchAndEngage(m_searchAttackTargetAction, *getSelfAgent(), dt);
}

void MoveToSearchAttackPathGoal::resume(bool& isEnd) {
    MovePathGoal::resume(isEnd);
    // The wait for the next search is cut short, so that the unit looks round before it walks on.
    m_searchAttackTargetAction.setImmediatelyUpdateStatus();
    searchAndEngage(m_searchAttackTargetAction, *getSelfAgent(), 0);
}

void MoveToDefenseGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    MovePathGoal::initialize(goalAgent, isEnd);
    const Vec3 rallyPosition = GameMap::instance()->ourCastleRallyPosition();
    search(GameQuadTreeHelper::getInstance()->searchClosestWayPointId(rallyPosition), rallyPosition, isEnd);
    m_castle = EntityHelper::instance()->getOurCastle();
    m_checkArriveAoundCastleTimer.initialize(
        GoalAgentSettings::instance()->goal().move.checkArriveAoundCastleUpdateTime);
}

void MoveToDefenseGoal::update(float dt, bool& isEnd) {
    MovePathGoal::update(dt, isEnd);
    // A fallen castle ends the goal without a guard goal.
    if (Entity::checkIsDead(m_castle)) {
        isEnd = true;
        return;
    }
    if (!isEnd && m_checkArriveAoundCastleTimer.update(dt)) {
        const Vec3 offset = m_castle->position() - getSelfAgent()->position();
        isEnd = glm::dot(offset, offset) <= m_castle->sqrtRadius();
    }
    if (isEnd)
        addGoal(std::make_shared<SearchAttackTargetGoal>());
}

} // namespace Game
