#include "zelnor/scene/Scene.h"

#include "zelnor/scene/SceneHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

void Scene::onStarted() {
    initialize(SceneHelper::isNullInstance() ? nullptr : SceneHelper::instance()->sceneLoadData());
}

void Scene::onFrame() {
    update(TimeHelper::deltaTime());
}

void Scene::update(float dt) {
    if (const auto machine = m_stateMachine)
        machine->update(dt);
}

void Scene::fixedUpdate() {
    if (const auto machine = m_stateMachine)
        machine->fixedUpdate();
}

void Scene::setStateMachineCase(IntKey key, Args args) {
    if (const auto machine = m_stateMachine)
        machine->setCase(key, std::move(args));
}

bool Scene::popCaseStack() {
    const auto machine = m_stateMachine;
    return machine && machine->popCaseStack();
}

void Scene::clearCaseStack() {
    if (m_stateMachine)
        m_stateMachine->clearCaseStack();
}

} // namespace Zelnor
