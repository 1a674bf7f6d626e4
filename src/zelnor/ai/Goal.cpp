/*
 * Holds the base behaviour of a goal: binding it to its agent, reporting its end through the
 * data's callback, and passing follow-up goals to the agent's queue.
 */
#include "zelnor/ai/Goal.h"

#include "engine/core/Error.h"
#include "zelnor/ai/GoalAgent.h"

namespace Zelnor {

void Goal::initialize(GoalAgent& goalAgent, bool& isEnd) {
    m_goalAgent = &goalAgent;
    // Cleared before setData(), so that a status set by an override of that hook is kept.
    clearNeedStatus();
    setData(m_data, isEnd);
}

void Goal::finalize() {
    if (!m_data)
        return;
    // Calls a copy, so the function outlives a callback that replaces or releases the data it came
    // from.
    if (const auto callback = m_data->finalizeCallback)
        callback();
}

std::int64_t Goal::uuid() const {
    return goalAgent().uuid();
}

void Goal::addGoal(GoalPtr goal) {
    if (goal)
        goalAgent().addGoal(std::move(goal), false);
}

void Goal::initUpdateTimer(float updateTime, bool immediately) {
    m_updateTimer.emplace().initialize(updateTime, immediately);
}

void Goal::setResumeNeedStatus() {
    if (m_needStatus == eNeedStatus::None)
        m_needStatus = eNeedStatus::Resume;
}

GoalAgent& Goal::goalAgent() const {
    if (!m_goalAgent)
        Engine::fail("goal {} has not been initialized", goalTypeToString());
    return *m_goalAgent;
}

} // namespace Zelnor
