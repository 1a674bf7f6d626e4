#pragma once

#include "game/goal/MoveGoals.h"
#include "zelnor/ai/DijkstraPathTable.h"

namespace Game {

class Castle;
class PointData;

// Walks the roads from point to point in its own lane, and takes a chance at each fork.
class MovePathGoal : public MoveGoal {
public:
    void update(float dt, bool& isEnd) override;
    // Finds its way anew from where the fight has left it.
    void resume(bool& isEnd) override;

protected:
    using MoveGoal::MoveGoal;

    // From the way point nearest to the walker.
    void search(int destPoint, Vec3 destPosition, bool& isEnd);

private:
    void startLeg(Agent& agent, bool& isEnd);
    void checkFork(const Agent& agent);
    void takeRandomBranch(Vec3 position, const PointData& fork, bool isNext);
    void wander(Vec3 position, const PointData& fork, bool isNext);
    // With the destination of the current route.
    DijkstraPathTable::Result route(int start, int dest, Vec3 position) const;

    MoveToPositionAction m_moveToPositionAction;
    DijkstraPathTable::Result m_pathResult;
};

// Marches on the other side's castle, and fights what it meets.
class MoveToSearchAttackPathGoal : public MovePathGoal {
public:
    MoveToSearchAttackPathGoal() : MovePathGoal(eGoal::MoveToSearchAttackPath) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;
    void resume(bool& isEnd) override;

private:
    SearchAttackTargetAction m_searchAttackTargetAction;
};

// Falls back to our castle's rally point without looking round, and then stands guard.
class MoveToDefenseGoal : public MovePathGoal {
public:
    MoveToDefenseGoal() : MovePathGoal(eGoal::MoveToDefense) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;

private:
    Ref<Castle> m_castle;
    UpdateTimer m_checkArriveAoundCastleTimer;
};

} // namespace Game
