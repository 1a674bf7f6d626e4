/*
 * Keeps both ends of an attack in step: adding or dropping a target here also edits that target's
 * set of attackers. A unit changes its own targets at once, but a target that wants to be dropped
 * only queues the wish with its attacker, whose next update() carries it out.
 */
#include "game/entity/EntityAttackingData.h"

#include "game/entity/EntityHelper.h"

namespace Game {

void EntityAttackingData::initialize(Uuid uuid, int maxAttackingMeCount) {
    m_uuid = uuid;
    m_maxAttackingMeCount = maxAttackingMeCount;
    m_attackingMeUuids.clear();
    m_attackingTargetUuids.clear();
}

bool EntityAttackingData::isAttackingCastle() const {
    const Ref<Agent> target = findLivingAgent(getFirstAttackingTargetUuid());
    return target && target->isCastle();
}

void EntityAttackingData::setAttackingTargetUuid(const std::vector<Uuid>& targetUuids) {
    clearAttackingTargets();
    for (const Uuid uuid : targetUuids) {
        if (const Ref<Agent> target = findLivingAgent(uuid)) {
            m_attackingTargetUuids.insert(uuid);
            // Choosing a target again cancels a drop that is still waiting, or the next update()
            // would remove the new choice.
            m_removeAttackingTargetUuidPools.erase(uuid);
            target->attackingData().addAttakingMeUuid(m_uuid);
        }
    }
}

void EntityAttackingData::releaseTarget(Uuid targetUuid) const {
    if (const Ref<Agent> target = findLivingAgent(targetUuid))
        target->attackingData().removeAttackingMeUuid(m_uuid);
}

void EntityAttackingData::clearAttackingTargets() {
    for (const Uuid uuid : m_attackingTargetUuids)
        releaseTarget(uuid);
    m_attackingTargetUuids.clear();
}

// The attackers only queue the removal, so they still list this unit until their own update, while
// its own set is empty at once.
void EntityAttackingData::clearAttackingMes() {
    for (const Uuid uuid : m_attackingMeUuids)
        if (const Ref<Agent> attacker = findLivingAgent(uuid))
            attacker->attackingData().removeAttackingTargetUuid(m_uuid);
    m_attackingMeUuids.clear();
}

void EntityAttackingData::clearAllAttacking() {
    clearAttackingTargets();
    clearAttackingMes();
}

void EntityAttackingData::clearAttackingMeGoals() const {
    for (const Uuid uuid : m_attackingMeUuids)
        if (const Ref<Agent> attacker = findLivingAgent(uuid))
            attacker->clearGoal();
}

void EntityAttackingData::updateRemoveAttackingMeUuidPool() {
    for (const Uuid uuid : m_removeAttackingTargetUuidPools) {
        m_attackingTargetUuids.erase(uuid);
        // The target may have cleared its side already; erasing an absent uuid does nothing.
        releaseTarget(uuid);
    }
    m_removeAttackingTargetUuidPools.clear();
}

} // namespace Game
