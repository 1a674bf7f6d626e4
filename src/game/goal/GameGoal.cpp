/*
 * Holds the steps that several goals share: naming a goal, and adding an attack or a chase on top
 * of it.
 */
#include "game/goal/GameGoal.h"

#include "game/goal/AttackGoal.h"
#include "game/goal/MoveGoals.h"

namespace Game {

void GameGoal::setGoalType(eGoal goalType) {
    m_goalType = toInt(goalType);
    m_alias = enumName(goalType);
}

void GameGoal::addAttackGoal(std::vector<Uuid> targetUuids) {
    addGoal(std::make_shared<AttackGoal>(std::move(targetUuids)));
}

void GameGoal::addMoveToAttackTargetGoal(const Agent& agent, Uuid targetUuid) {
    // An agent that cannot move gets no goal, and the caller is not told.
    if (agent.isEnableMove())
        addGoal(std::make_shared<MoveToAttackTargetGoal>(targetUuid));
}

void GameGoal::searchAndEngage(SearchAttackTargetAction& search, Agent& agent, float dt) {
    search.update(agent, dt);
    const SearchAttackTargetAction::Result& result = search.result();
    // front() needs a filled list, and a status other than Searching guarantees one, because the
    // search stores a uuid whenever it sets the status.
    if (result.isMoveToTargetStatus())
        addMoveToAttackTargetGoal(agent, result.targetUuids.front());
    else if (result.isAttackTargetStatus())
        addAttackGoal(result.targetUuids);
}

} // namespace Game
