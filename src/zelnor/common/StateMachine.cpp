/*
 * Keeps one current case among those registered by key and passes the updates on to it. setCase
 * ends the old case, can push its key and arguments on a stack, and begins the new one.
 * popCaseStack goes back to the case pushed last, with the arguments it had.
 */
#include "zelnor/common/StateMachine.h"

#include "zelnor/common/Logx.h"

#include <utility>

namespace Zelnor {

void StateMachineCase::setCase(IntKey key, Args args) {
    m_stateMachine->setCase(key, std::move(args));
}

int StateMachineCase::getCurCaseKey() const {
    return m_stateMachine->curCaseKey();
}

void StateMachine::addCase(int key, std::unique_ptr<StateMachineCase> newCase) {
    if (existKey(key))
        return Logx::error("Failed StateMachine addCase, {0} is duplicated", key);
    newCase->initialize(*this);
    m_cases.emplace(key, std::move(newCase));
}

void StateMachine::setCase(IntKey key, bool isPush, Args args) {
    // Checked before anything changes, so an unknown key leaves the current case running.
    if (!existKey(key))
        return Logx::error("Error setCase, not exist key : {0}", key.value);

    m_oldCaseKey = m_curCaseKey;
    if (const auto ending = std::exchange(m_curCase, nullptr))
        ending->end(key);
    // Has to happen before the key and arguments are overwritten below. A key of 0 or less is not
    // pushed.
    if (isPush && m_curCaseKey > 0)
        m_caseStack.push_back({m_curCaseKey, m_curArgs});

    const auto beginning = m_cases.at(key);
    m_curArgs = args;
    m_curCaseKey = key;
    m_curCase = beginning;
    // Passes the parameter, not m_curArgs, which a setCase made inside begin would overwrite.
    beginning->begin(args);
}

bool StateMachine::popCaseStack() {
    if (m_caseStack.empty())
        return false;
    CaseData top = std::move(m_caseStack.back());
    m_caseStack.pop_back();
    // Without a push, the case being left is not remembered: after 1 pushes to 2, a pop returns to
    // 1 and leaves the stack empty.
    setCase(top.key, false, std::move(top.args));
    return true;
}

void StateMachine::update(float dt) {
    if (const auto running = m_curCase)
        running->update(dt);
}

void StateMachine::fixedUpdate() {
    if (const auto running = m_curCase)
        running->fixedUpdate();
}

} // namespace Zelnor
