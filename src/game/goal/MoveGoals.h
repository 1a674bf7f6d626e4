#pragma once

#include "game/goal/AttackActions.h"
#include "game/goal/GameGoal.h"
#include "game/goal/MoveActions.h"

namespace Game {

// The base of the goals that walk.
class MoveGoal : public GameGoal {
public:
    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void resume(bool& isEnd) override;

protected:
    using GameGoal::GameGoal;
};

// Closes in on one target, and gives way to an attack on it.
class MoveToAttackTargetGoal : public MoveGoal {
public:
    explicit MoveToAttackTargetGoal(Uuid targetUuid) : MoveGoal(eGoal::MoveToAttackTarget), m_targetUuid(targetUuid) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;
    void resume(bool& isEnd) override;

private:
    Uuid m_targetUuid;
    UpdateTimer m_attackableDistanceTimer;
    MoveToAttackTargetAction m_moveToAttackTargetAction;
};

// The same, but it stops on the way for whatever it can hit without turning aside.
class MoveToSearchAttackTargetGoal : public MoveToAttackTargetGoal {
public:
    explicit MoveToSearchAttackTargetGoal(Uuid targetUuid) : MoveToAttackTargetGoal(targetUuid) {
        setGoalType(eGoal::MoveToSearchAttackTarget);
    }

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;

private:
    SearchAttackTargetAction m_searchAttackTargetAction;
};

// Walks there in a straight line.
class MoveToPositionGoal : public MoveGoal {
public:
    // The callback runs on arrival.
    explicit MoveToPositionGoal(Vec3 movePosition, std::function<void()> finalizeCallback = {});

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override { m_moveToPositionAction.update(*getSelfAgent(), dt, isEnd); }
    void resume(bool& isEnd) override;

private:
    Vec3 m_movePosition;
    MoveToPositionAction m_moveToPositionAction;
};

} // namespace Game
