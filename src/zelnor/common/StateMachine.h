#pragma once

#include "engine/core/NoCopy.h"
#include "zelnor/common/Args.h"
#include "zelnor/common/IntKey.h"

#include <map>
#include <memory>

namespace Zelnor {

class StateMachine;

// One state of a StateMachine.
class StateMachineCase {
public:
    virtual ~StateMachineCase() = default;

    virtual void initialize(StateMachine& stateMachine) { m_stateMachine = &stateMachine; }
    virtual void begin(const Args& /*args*/) {}
    virtual void update(float /*dt*/) {}
    virtual void fixedUpdate() {}
    virtual void end(int /*nextCase*/) {}

    void setCase(IntKey key, Args args = {});
    int getCurCaseKey() const;

protected:
    StateMachine* m_stateMachine = nullptr;
};

// Runs one of its keyed cases at a time, and stacks the interrupted ones so that a case can return to them.
class StateMachine : Engine::NoCopy {
public:
    virtual ~StateMachine() = default;

    // Where a subclass adds its cases.
    virtual void initialize() {}
    virtual void update(float dt);
    virtual void fixedUpdate();

    template <class T>
    void addCase(IntKey key) {
        addCase(key, std::make_unique<T>());
    }
    void setCase(IntKey key, Args args = {}) { setCase(key, true, std::move(args)); }
    // Only a case with a key above 0 is pushed.
    void setCase(IntKey key, bool isPush, Args args = {});
    // Returns to the case interrupted last, with the arguments it had; false when there is none.
    bool popCaseStack();
    void clearCaseStack() { m_caseStack.clear(); }

    bool existKey(IntKey key) const { return m_cases.contains(key); }
    bool isCurCase(IntKey key) const { return key == m_curCaseKey; }
    int curCaseKey() const { return m_curCaseKey; }
    int oldCaseKey() const { return m_oldCaseKey; }
    bool isEmptyCaseStack() const { return m_caseStack.empty(); }

private:
    struct CaseData {
        int key;
        Args args;
    };

    void addCase(int key, std::unique_ptr<StateMachineCase> newCase);

    std::map<int, std::shared_ptr<StateMachineCase>> m_cases;
    std::shared_ptr<StateMachineCase> m_curCase;
    int m_curCaseKey = -1;
    int m_oldCaseKey = -1;
    Args m_curArgs;
    std::vector<CaseData> m_caseStack;
};

} // namespace Zelnor
