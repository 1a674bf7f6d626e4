/*
 * Runs a unit's goals as a stack. An update picks the top goal, or the default one if there is
 * none, calls the hook it still needs, updates it and removes it if it ended. Goals queued
 * meanwhile are moved onto the stack last, so the stack's top is settled before it is covered.
 */
#include "zelnor/ai/GoalAgent.h"

#include "engine/core/Error.h"
#include "zelnor/common/Logx.h"

#include <algorithm>

namespace Zelnor {
namespace {

template <class... Values>
void trace(std::string_view format, const Values&... values) {
    Logx::traceColor(format, "green", FormatArgs{FormatArg(values)...});
}

// Compares with the top goal alone: onto types 1, 2 a new 2 gives 1, 2, but a new 1 gives 1, 2, 1.
// The replaced goal is not finalized.
void appendReplacingSameType(std::vector<GoalPtr>& goals, GoalPtr goal) {
    if (!goals.empty() && goals.back()->goalType() == goal->goalType())
        goals.pop_back();
    goals.push_back(std::move(goal));
}

} // namespace

void GoalAgent::Dispose() {
    // Walks a reversed copy, since a finalize hook may change m_goals and would invalidate
    // iterators into it.
    for (const GoalPtr& goal : std::vector(m_goals.rbegin(), m_goals.rend()))
        goal->finalize();
    m_goals.clear();
}

void GoalAgent::initialize(std::int64_t uuid, GoalPtr defaultGoal) {
    m_uuid = uuid;
    m_defaultGoal = std::move(defaultGoal);
    clearGoal();
}

void GoalAgent::update(float dt) {
    checkEmptyGoal();
    // A copy, which keeps the goal alive if it clears the stack.
    const GoalPtr goal = m_goals.back();
    bool isEnd = false;
    if (goal->needStatus() == Goal::eNeedStatus::Resume)
        goal->resume(isEnd);
    else if (goal->needStatus() == Goal::eNeedStatus::Initialize)
        goal->initialize(*this, isEnd);
    // A goal that ended in its resume or initialize hook gets no update.
    if (!isEnd)
        goal->update(dt, isEnd);
    if (isEnd)
        endGoal(goal);
    // Runs after endGoal(): if A ends and has queued B, A is gone before B is pushed and is not
    // marked for resuming.
    updateAdditionalGoals();
}

void GoalAgent::addGoal(GoalPtr goal, bool isImmediately) {
    if (!goal)
        fail("unit {} was given no goal to add", m_uuid);
    const int goalType = goal->goalType();
    // A covered goal must resume later. One of the same type is about to be replaced, so it is
    // left alone.
    if (isImmediately && !m_goals.empty() && getCurrentGoalType() != goalType)
        m_goals.back()->setResumeNeedStatus();
    appendReplacingSameType(isImmediately ? m_goals : m_additionalGoals, std::move(goal));
    trace("addGoal uuid {0}, goalType {1}, goalCount {2}, addGoalCount {3}, immediately {4}", m_uuid, goalType,
          m_goals.size(), m_additionalGoals.size(), isImmediately);
}

void GoalAgent::clearGoal() {
    m_goals.clear();
    m_additionalGoals.clear();
}

void GoalAgent::popGoal() {
    // endGoal() takes its own reference, so erasing the stack's entry cannot destroy the goal
    // while it is in use.
    if (!m_goals.empty())
        endGoal(m_goals.back());
}

std::string GoalAgent::getCurGoalName() const {
    return m_goals.empty() ? "GoalName is null" : m_goals.back()->goalTypeToString();
}

void GoalAgent::checkEmptyGoal() {
    if (!m_goals.empty())
        return;
    if (!m_defaultGoal)
        fail("unit {} has no default goal", m_uuid);
    // The same object is pushed again each time, with whatever need status it last had.
    pushGoal(m_defaultGoal);
}

void GoalAgent::updateAdditionalGoals() {
    if (m_additionalGoals.empty())
        return;
    // Marks just the goal that was on top. With A on the stack and B, C queued, A resumes later,
    // while B keeps its own status until C is gone.
    if (!m_goals.empty())
        m_goals.back()->setResumeNeedStatus();
    for (GoalPtr& goal : m_additionalGoals)
        appendReplacingSameType(m_goals, std::move(goal));
    m_additionalGoals.clear();
    trace("clear additionalGoals uuid {0}", m_uuid);
}

// The goal's own hooks may have covered or dropped it, and what lies on top then must not end in its place.
void GoalAgent::endGoal(GoalPtr goal) {
    if (std::ranges::find(m_goals, goal) == m_goals.end())
        return;
    trace("popGoal uuid {0}, goalName {1}", m_uuid, *goal);
    goal->finalize();
    // Erased by value, because finalize() may have moved the goal within the stack or removed it.
    std::erase(m_goals, goal);
}

} // namespace Zelnor
