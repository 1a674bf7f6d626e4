/*
 * Keeps cases made of callbacks under integer keys and tracks the current one. A case has to be
 * added before setCase can begin it, and the arguments given there go to its begin.
 */
#pragma once

#include "zelnor/common/Args.h"
#include "zelnor/common/IntKey.h"

#include <functional>
#include <map>
#include <memory>

namespace Zelnor {

// Any of the three may be empty.
struct StateFunctionCase {
    std::function<void(const Args&)> begin;
    std::function<void(float dt)> update;
    std::function<void()> end;
};

// A light state machine whose states are callbacks.
class StateFunction {
public:
    virtual ~StateFunction() = default;

    virtual void Dispose();
    virtual void initialize() { m_curType = -1; }
    virtual void update(float dt);

    void addCase(IntKey type, StateFunctionCase stateFunctionCase);
    void setCase(IntKey type, const Args& args = {});
    int curType() const { return m_curType; }
    bool isEmpty() const { return m_cases.empty(); }

private:
    // Shared, so that a callback in progress keeps its case alive when the map is cleared.
    std::map<int, std::shared_ptr<StateFunctionCase>> m_cases;
    // Null while no case runs.
    std::shared_ptr<StateFunctionCase> m_curCase;
    int m_curType = -1;
};

} // namespace Zelnor
