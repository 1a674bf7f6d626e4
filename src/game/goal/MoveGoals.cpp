/*
 * Runs the walking goals: each puts its unit into the walk motion and lets a move action carry it
 * along. The approach to a target ends in an attack goal when the action arrives or the reach
 * check succeeds; the searching kind can also start attacks on others along the way without ending
 * itself. A resumed goal sets the motion again and carries on with its old leg.
 */
#include "game/goal/MoveGoals.h"

#include "game/settings/GoalAgentSettings.h"

namespace Game {

void MoveGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    getSelfAgent()->setMotion(eEntityMotion::Walk, true);
}

void MoveGoal::resume(bool& isEnd) {
    GameGoal::resume(isEnd);
    getSelfAgent()->setMotion(eEntityMotion::Walk, true);
}

void MoveToAttackTargetGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    MoveGoal::initialize(goalAgent, isEnd);
    m_moveToAttackTargetAction.initialize(*getSelfAgent(), m_targetUuid);
    m_attackableDistanceTimer.initialize(GoalAgentSettings::instance()->action().attack.attackableDistanceUpdateTime);
}

void MoveToAttackTargetGoal::update(float dt, bool& isEnd) {
    Agent& agent = *getSelfAgent();
    bool isInReach = false;
    m_moveToAttackTargetAction.update(agent, dt, isInReach);
    // The reach check waits for its timer, and is skipped when the action has already arrived. A
    // target found dead here ends the goal without an attack.
    if (!isInReach && m_attackableDistanceTimer.update(dt)) {
        const Ref<Agent> target = findLivingAgent(m_targetUuid);
        isEnd = !target;
        isInReach = target && AttackAction::isAttackableDistance(agent, *target);
    }
    if (isInReach) {
        isEnd = true;
        addAttackGoal(m_targetUuid);
    }
}

void MoveToAttackTargetGoal::resume(bool& isEnd) {
    MoveGoal::resume(isEnd);
    m_moveToAttackTargetAction.resume(*getSelfAgent());
}

void MoveToSearchAttackTargetGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    MoveToAttackTargetGoal::initialize(goalAgent, isEnd);
    m_searchAttackTargetAction.initialize(*getSelfAgent());
}

void MoveToSearchAttackTargetGoal::update(float dt, bool& isEnd) {
    MoveToAttackTargetGoal::update(dt, isEnd);
    // The base may just have added its own attack goal, so no second one is added on top.
    if (isEnd)
        return;
    m_searchAttackTargetAction.update(*getSelfAgent(), dt);
    // isEnd stays false, so the approach is still there when this fight is over.
    if (const auto& result = m_searchAttackTargetAction.result(); result.isAttackTargetStatus())
        addAttackGoal(result.targetUuids);
}

MoveToPositionGoal::MoveToPositionGoal(Vec3 movePosition, std::function<void()> finalizeCallback)
    : MoveGoal(eGoal::MoveToPosition), m_movePosition(movePosition) {
    m_data = std::make_shared<Data>();
    m_data->finalizeCallback = std::move(finalizeCallback);
}

void MoveToPositionGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    MoveGoal::initialize(goalAgent, isEnd);
    m_moveToPositionAction.initialize(*getSelfAgent(), m_movePosition);
}

void MoveToPositionGoal::resume(bool& isEnd) {
    MoveGoal::resume(isEnd);
    m_moveToPositionAction.resume(*getSelfAgent());
}

} // namespace Game
