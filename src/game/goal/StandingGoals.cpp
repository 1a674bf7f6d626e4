/*
 * Holds the goals in which a unit stays where it is: each sets a motion, or the state of death,
 * when it starts, and the searching and mining ones then pass their updates to an action. Those
 * two do not set isEnd in their updates, so they last until something else ends them.
 */
#include "game/goal/StandingGoals.h"

#include "game/entity/character/Miner.h"

namespace Game {

void SearchAttackTargetGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    Agent& agent = *getSelfAgent();
    agent.setMotion(eEntityMotion::Idle, true);
    m_searchAttackTargetAction.initialize(agent);
}

void SearchAttackTargetGoal::update(float dt, bool& /*isEnd*/) {
    searchAndEngage(m_searchAttackTargetAction, *getSelfAgent(), dt);
}

void SearchAttackTargetGoal::resume(bool& isEnd) {
    GameGoal::resume(isEnd);
    // The goal above may have changed the motion; the search state is left as it was.
    getSelfAgent()->setMotion(eEntityMotion::Idle, true);
}

void SkillGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    Agent& agent = *getSelfAgent();
    agent.setMotion(eEntityMotion::Skill, false);
    // The timer gets the motion's own length, so the goal ends as the motion does.
    m_skillMotionTimer.initialize(agent.getMotionTime(eEntityMotion::Skill));
}

void DeadGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    getSelfAgent()->setDead();
}

void IdleGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    getSelfAgent()->setMotion(eEntityMotion::Idle, true);
}

void MineGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    m_mineAction.initialize(*getSelfAgent<Miner>());
}

void MineGoal::update(float dt, bool& /*isEnd*/) {
    m_mineAction.update(*getSelfAgent<Miner>(), dt);
}

} // namespace Game
