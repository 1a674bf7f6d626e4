#pragma once

#include "game/goal/MoveGoals.h"
#include "zelnor/ai/DijkstraPathTable.h"

namespace Game {

class Hero;

// Walks along the roads' centre lines to a chosen place, and fights what it meets.
class MoveHeroToPositionGoal : public MoveGoal {
public:
    explicit MoveHeroToPositionGoal(Vec3 movePosition) : MoveGoal(eGoal::None), m_movePosition(movePosition) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;

private:
    void keepOnRoad();
    void startLeg(Agent& agent, bool& isEnd);

    MoveToPositionAction m_moveToPositionAction;
    SearchAttackTargetAction m_searchAttackTargetAction;
    DijkstraPathTable::Result m_pathResult;
    Vec3 m_movePosition;
    bool m_isLastMove = false;
};

// Follows the stick over the navigation mesh, for as long as the stick is held.
class MoveHeroToControlPadGoal : public MoveGoal {
public:
    MoveHeroToControlPadGoal() : MoveGoal(eGoal::MoveHeroToControlPad) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;

private:
    void replan();
    void moveToCorner(int index);

    MoveToPositionAction m_moveToPositionAction;
    Ref<Hero> m_hero;
    std::optional<NavPath> m_path;
    // The corner that it is walking to, or -1.
    int m_curPathCornerIndex = -1;
    // How far ahead it plans.
    float m_pathPositionLength = 0;
};

} // namespace Game
