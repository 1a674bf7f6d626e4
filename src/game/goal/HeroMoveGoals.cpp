/*
 * Moves a hero in two ways, along a searched route of map points or after the control stick. Both
 * goals hand one straight leg at a time to a move action, and start the next leg when it reports
 * arrival. The route goal also searches for targets while it walks; the stick goal does not, and
 * plans its path anew on a timer for as long as the stick is held.
 */
#include "game/goal/HeroMoveGoals.h"

#include "game/entity/character/Hero.h"
#include "game/map/GameMap.h"
#include "game/settings/GoalAgentSettings.h"

namespace Game {

void MoveHeroToPositionGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    MoveGoal::initialize(goalAgent, isEnd);
    Agent& agent = *getSelfAgent();
    m_pathResult = GameMap::instance()->search(agent, m_movePosition);
    isEnd = m_pathResult.pathCount() == 0;
    if (isEnd)
        return;
    // Must come before popLast(), since it reads the route's last point.
    keepOnRoad();
    // The nearest points at both ends may lie in the wrong direction.
    m_pathResult.popFirst();
    m_pathResult.popLast();
    startLeg(agent, isEnd);
    m_searchAttackTargetAction.initialize(agent);
}

void MoveHeroToPositionGoal::keepOnRoad() {
    const auto point =
        std::dynamic_pointer_cast<LinkPointData>(GameMap::instance()->findPoint(m_pathResult.peekLast()));
    // A place further from the last point than that point's boundary length is swapped for the
    // point itself: with a length of 2, a place 3 away is replaced and one 1.5 away is kept.
    if (point && glm::distance(m_movePosition, point->position()) > point->getBoundary(false).length)
        m_movePosition = point->position();
}

void MoveHeroToPositionGoal::startLeg(Agent& agent, bool& isEnd) {
    // A current point of 0 means that no road point is left, so the leg goes to the chosen place
    // itself.
    m_isLastMove = m_pathResult.getCurrent() == 0;
    if (m_isLastMove)
        m_moveToPositionAction.initialize(agent, m_movePosition);
    else if (const auto point = GameMap::instance()->findPoint(m_pathResult.getCurrent()))
        m_moveToPositionAction.initialize(agent, point->getRoadPosition(false, 0));
    else
        isEnd = true;
}

void MoveHeroToPositionGoal::update(float dt, bool& isEnd) {
    Agent& agent = *getSelfAgent();
    searchAndEngage(m_searchAttackTargetAction, agent, dt);
    bool isArrive = false;
    m_moveToPositionAction.update(agent, dt, isArrive);
    isEnd = isArrive && m_isLastMove;
    if (isArrive && !isEnd) {
        m_pathResult.moveNext();
        startLeg(agent, isEnd);
    }
}

void MoveHeroToControlPadGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    MoveGoal::initialize(goalAgent, isEnd);
    const auto& settings = GoalAgentSettings::instance()->goal().moveHeroToControlPad;
    m_pathPositionLength = settings.pathPositionLength;
    initUpdateTimer(settings.updateTime, true);
    m_hero = getSelfAgent<Hero>();
}

void MoveHeroToControlPadGoal::update(float dt, bool& isEnd) {
    // The stick may have been let go while a fight or a skill covered this goal.
    isEnd = m_hero->isDead() || !m_hero->isPadHeld();
    if (isEnd)
        return;
    if (m_updateTimer->update(dt))
        replan();
    if (m_curPathCornerIndex < 0)
        return;
    bool isArrive = false;
    m_moveToPositionAction.update(*m_hero, dt, isArrive);
    if (isArrive)
        moveToCorner(m_curPathCornerIndex + 1);
}

void MoveHeroToControlPadGoal::replan() {
    m_path = m_hero->calculateNavMeshPath(m_hero->position() + m_hero->padDir() * m_pathPositionLength);
    // Corner 0 is where it stands.
    moveToCorner(1);
}

void MoveHeroToControlPadGoal::moveToCorner(int index) {
    // An index past the last corner, or a plan without a path, gives -1, and the hero stands until
    // the next replan.
    m_curPathCornerIndex = m_path && index < std::ssize(m_path->corners) ? index : -1;
    if (m_curPathCornerIndex >= 0)
        m_moveToPositionAction.initialize(*m_hero, {m_path->corners[index], m_hero->position().z});
}

} // namespace Game
