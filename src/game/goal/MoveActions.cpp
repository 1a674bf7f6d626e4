/*
 * Steps an agent along straight legs and keeps its place in the quadtree up to date. Each derived
 * update() calls its base's first and then adds its own reasons to change the leg or to arrive:
 * following starts a new leg when the target has moved, and attacking also arrives on touch. The
 * timers and the leg are set by initialize(), so it has to run before the first update().
 */
#include "game/goal/MoveActions.h"

#include "game/entity/EntityHelper.h"
#include "game/settings/GoalAgentSettings.h"
#include "zelnor/value/MathHelper.h"

namespace Game {

namespace {

// Seconds of walking.
constexpr float refileTime = 0.2f;

const GoalAgentSettings::Action::Move& settings() {
    return GoalAgentSettings::instance()->action().move;
}

} // namespace

void MoveAction::updateEntityPosition(Agent& agent) {
    QuadTreeHelper::instance()->updateEntityPosition(agent);
}

void MoveAction::initialize() {
    m_updateLeafNodeIndexTimer.initialize(settings().updateLeafNodeIndexTime);
}

void MoveAction::update(Agent& agent, float dt) {
    if (m_updateLeafNodeIndexTimer.update(dt))
        updateEntityPosition(agent);
}

void MoveToPositionAction::initialize(Agent& agent, Vec3 movePosition) {
    MoveAction::initialize();
    setMoveInfo(agent, movePosition);
}

void MoveToPositionAction::setMoveInfo(Agent& agent, Vec3 movePosition) {
    const Vec3 leg = movePosition - agent.position();
    m_movePosition = movePosition;
    // Length and direction both include z while the steps use only x and y, and the two cancel
    // out: a leg of (3, 0, 4) is 5 long with direction (0.6, 0, 0.8), so after 5 units of walking
    // x has grown by 3.
    m_moveLength = glm::length(leg);
    m_moveDir = normalized(leg);
    m_elapsedLength = 0;
    m_elapsedTime = 0;
    agent.setDirection(m_moveDir.x);
    updateEntityPosition(agent);
}

void MoveToPositionAction::update(Agent& agent, float dt, bool& isArrive) {
    MoveAction::update(agent, dt);
    // Tested before the step, so a leg of length 0 arrives without moving.
    isArrive = m_elapsedLength >= m_moveLength;
    if (isArrive)
        return updateEntityPosition(agent);
    const float step = agent.stats().moveSpeed() * dt;
    agent.setPosition(agent.position() + Vec3(Vec2(m_moveDir) * step, 0));
    m_elapsedLength += step;
    m_elapsedTime += dt;
    if (m_elapsedTime > refileTime) {
        m_elapsedTime = 0;
        updateEntityPosition(agent);
    }
}

void MoveToPositionAction::resume(Agent& agent) const {
    agent.setDirection(m_movePosition);
}

void MoveToTargetAction::initialize(Agent& agent, Uuid targetUuid) {
    m_targetUuid = targetUuid;
    if (const Ref<Agent> target = findLivingAgent(targetUuid)) {
        MoveToPositionAction::initialize(agent, target->position());
        m_changedMovePositionTimer.initialize(settings().changedMovePositionUpdateTime);
    }
}

void MoveToTargetAction::update(Agent& agent, float dt, bool& isArrive) {
    MoveToPositionAction::update(agent, dt, isArrive);
    if (isArrive || !m_changedMovePositionTimer.update(dt))
        return;
    // A target that has not moved keeps its leg, and one that has died leaves the walker heading
    // for its last known place.
    if (const Ref<Agent> target = findLivingAgent(m_targetUuid);
        target && !MathHelper::isEqual(target->position(), m_movePosition))
        setMoveInfo(agent, target->position());
}

void MoveToAttackTargetAction::initialize(Agent& agent, Uuid targetUuid) {
    MoveToTargetAction::initialize(agent, targetUuid);
    m_enableAttackDistanceTimer.initialize(settings().enableAttackDistanceUpateTime);
}

void MoveToAttackTargetAction::update(Agent& agent, float dt, bool& isArrive) {
    MoveToTargetAction::update(agent, dt, isArrive);
    if (isArrive || !m_enableAttackDistanceTimer.update(dt))
        return;
    if (const Ref<Agent> target = findLivingAgent(targetUuid())) {
        const Vec3 offset = target->position() - agent.position();
        const float touch = agent.radius() + target->radius();
        // Squares save a root: radii of 0.5 and 0.7 touch within 1.2, so the limit is 1.44.
        isArrive = glm::dot(offset, offset) <= touch * touch;
    }
}

} // namespace Game
