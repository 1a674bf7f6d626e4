#pragma once

#include "game/entity/EntityTypes.h"

namespace Game {

// Whom a unit attacks and who attacks it, kept in step with the same record of those others. What they ask it to drop
// waits for its own update, so that its targets never change while it strikes them.
class EntityAttackingData {
public:
    // A negative count is no limit.
    void initialize(Uuid uuid, int maxAttackingMeCount);
    void update() {
        if (!m_removeAttackingTargetUuidPools.empty())
            updateRemoveAttackingMeUuidPool();
    }

    const UuidSet& attackingTargetUuids() const { return m_attackingTargetUuids; }
    bool isAttacking() const { return !m_attackingTargetUuids.empty(); }
    Uuid getFirstAttackingTargetUuid() const { return isAttacking() ? *m_attackingTargetUuids.begin() : 0; }
    bool isAttackingCastle() const;
    bool isMaxTargeted() const {
        return m_maxAttackingMeCount >= 0 && std::ssize(m_attackingMeUuids) >= m_maxAttackingMeCount;
    }

    // Leaves out the dead.
    void setAttackingTargetUuid(const std::vector<Uuid>& targetUuids);
    void removeAttackingTargetUuid(Uuid uuid) { m_removeAttackingTargetUuidPools.insert(uuid); }
    void addAttakingMeUuid(Uuid attackerUuid) { m_attackingMeUuids.insert(attackerUuid); }
    void removeAttackingMeUuid(Uuid attackerUuid) { m_attackingMeUuids.erase(attackerUuid); }

    void clearAttackingTargets();
    void clearAttackingMes();
    void clearAllAttacking();
    void clearAttackingMeGoals() const;

private:
    void updateRemoveAttackingMeUuidPool();
    void releaseTarget(Uuid targetUuid) const;

    Uuid m_uuid = 0;
    UuidSet m_attackingMeUuids;
    UuidSet m_attackingTargetUuids;
    int m_maxAttackingMeCount = -1;
    UuidSet m_removeAttackingTargetUuidPools;
};

} // namespace Game
