#pragma once

#include "zelnor/time/UpdateTimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Zelnor {

class Goal;
class GoalAgent;
using GoalPtr = std::shared_ptr<Goal>;

// One activity of a unit, run by its GoalAgent. A hook ends the goal by setting `isEnd`; an override of initialize,
// resume or finalize calls its base's first.
class Goal {
public:
    // The hook that is due before the next update.
    enum class eNeedStatus { None, Initialize, Resume };

    struct Data {
        virtual ~Data() = default;

        std::function<void()> finalizeCallback;
    };
    using DataPtr = std::shared_ptr<Data>;

    // A new goal of type 0, which does nothing and never ends: it parks a unit.
    static GoalPtr empty() { return std::make_shared<Goal>(); }

    explicit Goal(DataPtr data = {}) : m_data(std::move(data)) {}
    virtual ~Goal() = default;

    virtual void initialize(GoalAgent& goalAgent, bool& isEnd);
    // `data` may be null.
    virtual void setData(const DataPtr& /*data*/, bool& /*isEnd*/) {}
    virtual void resume(bool& /*isEnd*/) { clearNeedStatus(); }
    // Not called on a goal that is replaced or cleared away.
    virtual void finalize();
    virtual void update(float /*dt*/, bool& /*isEnd*/) {}
    virtual std::string goalTypeToString() const { return std::to_string(m_goalType); }
    virtual GoalPtr clone() const { return nullptr; }

    std::string toString() const { return goalTypeToString(); }
    int goalType() const { return m_goalType; }
    const std::string& alias() const { return m_alias; }
    // These two throw until the goal has been initialized.
    std::int64_t uuid() const;
    void addGoal(GoalPtr goal);

    void initUpdateTimer(float updateTime, bool immediately = false);

    eNeedStatus needStatus() const { return m_needStatus; }
    void setNeedStatus(eNeedStatus status) { m_needStatus = status; }
    void clearNeedStatus() { m_needStatus = eNeedStatus::None; }
    // A goal that has not been initialized yet still needs that instead.
    void setResumeNeedStatus();

protected:
    GoalAgent& goalAgent() const;

    eNeedStatus m_needStatus = eNeedStatus::Initialize;
    GoalAgent* m_goalAgent = nullptr;
    int m_goalType = 0;
    std::string m_alias;
    std::optional<UpdateTimer> m_updateTimer;
    DataPtr m_data;
};

} // namespace Zelnor
