#pragma once

#include "game/entity/EntityTypes.h"
#include "zelnor/time/UpdateTimer.h"

namespace Game {

class Agent;

// Actions are the small workers of goals. Each belongs to one goal and keeps its own timers.
class AttackAction {
public:
    // The target's radius counts, and the attacker's does not.
    static bool isAttackableDistance(const Agent& source, const Agent& target);
};

class AttackTargetAction : public AttackAction {
public:
    static void setTarget(Agent& agent, const std::vector<Uuid>& targetUuids);
};

// Looks for enemies at intervals, passing over those that have all the attackers they accept.
class SearchAttackTargetAction : public AttackAction {
public:
    enum class eStatus { Searching, AttackTarget, MoveToTarget };

    struct Result {
        bool isAttackTargetStatus() const { return status == eStatus::AttackTarget; }
        bool isMoveToTargetStatus() const { return status == eStatus::MoveToTarget; }

        // Searching, except just after an update whose search found something.
        eStatus status = eStatus::Searching;
        std::vector<Uuid> targetUuids;
    };

    void initialize(const Agent& agent);
    void update(const Agent& agent, float dt) {
        initResult();
        if (m_updateSearchTimer.update(dt))
            updateSearch(agent);
    }
    // The next update searches.
    void setImmediatelyUpdateStatus() { m_updateSearchTimer.setImmediatelyUpdateStatus(); }
    const Result& result() const { return m_result; }

private:
    void initResult() { m_result.status = eStatus::Searching; }
    void updateSearch(const Agent& agent);

    eTeam m_opposingTeam = eTeam::None;
    UpdateTimer m_updateSearchTimer;
    Result m_result;
    int m_maxSearchUuidCount = -1;
};

} // namespace Game
