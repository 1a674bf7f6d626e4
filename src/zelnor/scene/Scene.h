#pragma once

#include "zelnor/common/Disposable.h"
#include "zelnor/common/StateMachine.h"
#include "zelnor/scene/SceneLoadData.h"

namespace Zelnor {

// Where the engine's calls enter a scene's logic. By default they drive its state machine, if it has one.
class Scene : public Disposable {
public:
    // Once, before the first update. The data is null in the scene that the program starts with.
    virtual void initialize(const SceneLoadDataPtr& /*sceneLoadData*/) {}
    virtual void update(float dt);
    virtual void fixedUpdate();

    template <class T>
    void initStateMachine(IntKey defaultKey, Args defaultArgs = {}) {
        m_stateMachine = std::make_shared<T>();
        m_stateMachine->initialize();
        setStateMachineCase(defaultKey, std::move(defaultArgs));
    }
    void setStateMachineCase(IntKey key, Args args = {});
    bool popCaseStack();
    void clearCaseStack();
    bool isCurStateMachineCase(IntKey key) const { return m_stateMachine && m_stateMachine->isCurCase(key); }
    bool isEmptyCaseStack() const { return !m_stateMachine || m_stateMachine->isEmptyCaseStack(); }
    int getCurStateMachineCase() const { return m_stateMachine ? m_stateMachine->curCaseKey() : -1; }

    void onStarted() override;
    void onFrame() override;
    void onFixedStep() override { fixedUpdate(); }

protected:
    // Shared, so that a running case can replace it.
    std::shared_ptr<StateMachine> m_stateMachine;
};

} // namespace Zelnor
