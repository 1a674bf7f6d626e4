/*
 * Keeps an agent attacking and decides what follows when its first target is gone. The uuids given
 * to the goal are copied into the agent's attacking data, and from then on the target is looked up
 * there. Reach and facing are checked on separate timers, while the target's death is checked on
 * every update. A lost target ends the goal, often with a chase added in its place.
 */
#include "game/goal/AttackGoal.h"

#include "game/goal/AttackActions.h"
#include "game/settings/GoalAgentSettings.h"

namespace Game {

namespace {

Ref<Agent> livingTargetOf(Agent& agent) {
    return findLivingAgent(agent.attackingData().getFirstAttackingTargetUuid());
}

} // namespace

void AttackGoal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    GameGoal::initialize(goalAgent, isEnd);
    Agent& agent = *getSelfAgent();
    // Must precede any update, which would otherwise find no target or an old one and act on that.
    AttackTargetAction::setTarget(agent, m_targetUuids);
    startAttack(agent);
}

// Shared by initialize and resume, so both timers start afresh after an interruption.
void AttackGoal::startAttack(Agent& agent) {
    const auto& settings = GoalAgentSettings::instance()->action().attack;
    agent.attack();
    m_attackableDistanceTimer.initialize(settings.attackableDistanceUpdateTime);
    m_directionTimer.initialize(settings.directionUpdateTime);
}

void AttackGoal::update(float dt, bool& isEnd) {
    Agent& agent = *getSelfAgent();
    const Ref<Agent> target = livingTargetOf(agent);
    isEnd = !target;
    if (isEnd)
        return;
    if (m_attackableDistanceTimer.update(dt) && !AttackAction::isAttackableDistance(agent, *target)) {
        isEnd = true;
        loseTarget(agent, *target);
    }
    if (m_directionTimer.update(dt))
        agent.checkDirection(target->position());
}

void AttackGoal::loseTarget(Agent& agent, Agent& target) {
    // A chase makes sense just between two units that are not towers. Otherwise the pair is
    // unlinked on both sides.
    if (!agent.isTower() && !target.isTower())
        return addMoveToAttackTargetGoal(agent, target.uuid());
    agent.attackingData().removeAttackingTargetUuid(target.uuid());
    target.attackingData().removeAttackingTargetUuid(agent.uuid());
}

void AttackGoal::resume(bool& isEnd) {
    GameGoal::resume(isEnd);
    Agent& agent = *getSelfAgent();
    const Ref<Agent> target = livingTargetOf(agent);
    // A dead target simply ends the goal; a living one out of reach ends it and is pursued, even
    // if a tower is involved.
    isEnd = !target || !AttackAction::isAttackableDistance(agent, *target);
    if (!isEnd)
        startAttack(agent);
    else if (target)
        addMoveToAttackTargetGoal(agent, target->uuid());
}

void AttackGoal::finalize() {
    GameGoal::finalize();
    // The agent itself may have died, and then its motion is left alone.
    if (const Ref<Agent> agent = findLivingAgent(uuid()))
        agent->setMotion(eEntityMotion::Idle, true);
}

} // namespace Game
