#pragma once

#include "engine/core/NoCopy.h"
#include "zelnor/ai/Goal.h"

#include <vector>

namespace Zelnor {

// A unit's stack of goals, of which only the top one runs. A goal's hooks may add goals or clear the stack, but must
// not destroy the agent.
class GoalAgent : Engine::NoCopy {
public:
    virtual ~GoalAgent() = default;

    // Finalizes the goals on the stack, top first, and keeps the queued ones.
    virtual void Dispose();
    // `defaultGoal` is pushed whenever the stack is empty.
    virtual void initialize(std::int64_t uuid, GoalPtr defaultGoal);

    // Once a frame.
    void update(float dt);
    // Starts fetching the goal that update() will run.
    void prefetch() const {
        if (!m_goals.empty())
            __builtin_prefetch(m_goals.back().get());
    }
    // Pushes it now, or at the end of the running or next update. It replaces a goal of its type that it would cover.
    void addGoal(GoalPtr goal, bool isImmediately = false);
    // Drops the stack and the queue without finalizing.
    void clearGoal();
    void pushGoal(GoalPtr goal) { m_goals.push_back(std::move(goal)); }
    void popGoal();

    std::int64_t uuid() const { return m_uuid; }
    int getCurrentGoalType() const { return m_goals.empty() ? 0 : m_goals.back()->goalType(); }
    int getLastGoalType() const { return getCurrentGoalType(); }
    std::string getCurGoalName() const;

private:
    void checkEmptyGoal();
    void updateAdditionalGoals();
    void endGoal(GoalPtr goal);

    // The running goal reads the id beside the stack.
    std::int64_t m_uuid = 0;
    std::vector<GoalPtr> m_goals;
    std::vector<GoalPtr> m_additionalGoals;
    GoalPtr m_defaultGoal;
};

} // namespace Zelnor
