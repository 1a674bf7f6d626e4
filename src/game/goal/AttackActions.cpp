/*
 * Decides whom an agent can attack and whom it should walk to. A search yields either targets in
 * reach or targets to approach, never a mixture, and its status tells which. The goals read that
 * result and act on it, while setTarget writes the chosen uuids into the agent's own attacking
 * data.
 */
#include "game/goal/AttackActions.h"

#include "game/common/GameHelper.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/EntitySearch.h"
#include "game/settings/GoalAgentSettings.h"

namespace Game {

bool AttackAction::isAttackableDistance(const Agent& source, const Agent& target) {
    // With a range of 3 and a target radius of 0.5, a distance of exactly 3.5 is still in reach.
    return glm::distance(source.position(), target.position()) <= source.stats().attackRange() + target.radius();
}

void AttackTargetAction::setTarget(Agent& agent, const std::vector<Uuid>& targetUuids) {
    agent.attackingData().setAttackingTargetUuid(targetUuids);
}

void SearchAttackTargetAction::initialize(const Agent& agent) {
    const auto& settings = GoalAgentSettings::instance()->action().attack;
    // The team is read once, so an agent that changed sides would need a new initialize.
    m_opposingTeam = GameHelper::getOpposingTeam(agent.entityTeam());
    m_maxSearchUuidCount = settings.maxSearchUuidCount;
    m_updateSearchTimer.initialize(settings.updateSearchTime);
}

void SearchAttackTargetAction::updateSearch(const Agent& agent) {
    const EntitySearch search{.team = m_opposingTeam,
                              .isRanged = agent.isRanged(),
                              .position = agent.position(),
                              .halfSize = Vec2(agent.stats().enemySearchRange()),
                              .maxCount = m_maxSearchUuidCount};
    // The count is of the targets beyond the first.
    int wanted = 1 + (agent.isRanged() ? std::max(agent.stats().rangedAttacktargetCount(), 0) : 0);
    // Each living candidate that is not fully targeted uses up one of the wanted, kept or not.
    // With a count of 2 three are looked at, and the order far, near, far leaves just the near
    // one.
    for (const Uuid uuid : search.run()) {
        const Ref<Agent> candidate = findLivingAgent(uuid);
        if (!candidate || candidate->isMaxTargeted())
            continue;
        const eStatus status = isAttackableDistance(agent, *candidate) ? eStatus::AttackTarget : eStatus::MoveToTarget;
        // The first one in range displaces all that are not.
        if (status != m_result.status && !m_result.isAttackTargetStatus()) {
            // update resets the status but not the list, so the first candidate always comes
            // through here and clears what the last search left.
            m_result.status = status;
            m_result.targetUuids.clear();
        }
        if (status == m_result.status)
            m_result.targetUuids.push_back(uuid);
        if (--wanted == 0)
            return;
    }
}

} // namespace Game
