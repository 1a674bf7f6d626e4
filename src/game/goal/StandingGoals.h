#pragma once

#include "game/goal/AttackActions.h"
#include "game/goal/GameGoal.h"
#include "game/goal/MineAction.h"

namespace Game {

// Stands and looks for targets. It stays below the fights that it starts.
class SearchAttackTargetGoal : public GameGoal {
public:
    SearchAttackTargetGoal() : GameGoal(eGoal::SearchAttackTarget) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;
    void resume(bool& isEnd) override;

private:
    SearchAttackTargetAction m_searchAttackTargetAction;
};

// Plays the skill motion, whose event casts the skill.
class SkillGoal : public GameGoal {
public:
    SkillGoal() : GameGoal(eGoal::Skill) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override { isEnd = m_skillMotionTimer.update(dt); }

private:
    UpdateTimer m_skillMotionTimer;
};

// Lets the unit die in its own update, not in the middle of another's blow.
class DeadGoal : public GameGoal {
public:
    DeadGoal() : GameGoal(eGoal::Dead) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
};

class IdleGoal : public GameGoal {
public:
    IdleGoal() : GameGoal(eGoal::None) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
};

class MineGoal : public GameGoal {
public:
    MineGoal() : GameGoal(eGoal::Mine) {}

    void initialize(GoalAgent& goalAgent, bool& isEnd) override;
    void update(float dt, bool& isEnd) override;

private:
    MineAction m_mineAction;
};

} // namespace Game
