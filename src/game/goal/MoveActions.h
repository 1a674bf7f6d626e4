#pragma once

#include "engine/core/Math.h"
#include "game/entity/EntityTypes.h"
#include "zelnor/time/UpdateTimer.h"

namespace Game {

class Agent;

// Keeps a walker filed in the right cell of the quadtree.
class MoveAction {
protected:
    static void updateEntityPosition(Agent& agent);
    void initialize();
    void update(Agent& agent, float dt);

private:
    UpdateTimer m_updateLeafNodeIndexTimer;
};

// Walks one straight leg, through whatever is in the way, and may end up to a step beyond it.
class MoveToPositionAction : public MoveAction {
public:
    void initialize(Agent& agent, Vec3 movePosition);
    // Reports the arrival in the update after the last step.
    void update(Agent& agent, float dt, bool& isArrive);
    void resume(Agent& agent) const;

protected:
    void setMoveInfo(Agent& agent, Vec3 movePosition);

    Vec3 m_movePosition{0};

private:
    float m_elapsedLength = 0;
    float m_moveLength = 0;
    Vec3 m_moveDir{0};
    float m_elapsedTime = 0;
};

// Follows a target, with a new leg now and then. Without a living target it has arrived at once.
class MoveToTargetAction : public MoveToPositionAction {
public:
    void initialize(Agent& agent, Uuid targetUuid);
    void update(Agent& agent, float dt, bool& isArrive);
    Uuid targetUuid() const { return m_targetUuid; }

private:
    Uuid m_targetUuid = 0;
    UpdateTimer m_changedMovePositionTimer;
};

// Also arrives on touching the target.
class MoveToAttackTargetAction : public MoveToTargetAction {
public:
    void initialize(Agent& agent, Uuid targetUuid);
    void update(Agent& agent, float dt, bool& isArrive);

private:
    UpdateTimer m_enableAttackDistanceTimer;
};

} // namespace Game
