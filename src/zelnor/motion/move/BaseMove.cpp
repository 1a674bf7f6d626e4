/*
 * Starts, restarts and stops a mover's coroutine, and gives subclasses the boundary, clock and
 * callback helpers they step with.
 */
#include "zelnor/motion/move/BaseMove.h"

#include "zelnor/common/Callback.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {
namespace {

// The coroutine's own copy of the pointer keeps the mover alive until the routine ends or is
// destroyed.
Routine coKeepingAlive([[maybe_unused]] std::shared_ptr<BaseMove> mover, Routine routine) {
    co_await routine;
}

} // namespace

void BaseMove::move() {
    startOn(*CoroutineHelper::instance(), nullptr);
}

void BaseMove::move(Component& owner) {
    startOn(owner, owner);
}

void BaseMove::startOn(Component& host, Ref<Component> owner) {
    // Taken before stop(), since the routine that stop() ends may hold the last other reference to
    // this mover.
    const std::shared_ptr<BaseMove> self = shared_from_this();
    stop();
    if (!m_moveObject)
        return Logx::error("m_moveObject is null");
    m_coMove.owner = owner;
    m_coMove.enumerator = coKeepingAlive(self, coMove());
    m_coMove.startOn(host);
}

// The handle goes to the caller and not into m_coMove, so the base stop() doesn't reach this
// routine.
CoroutineHelper::Data BaseMove::startApart(Routine routine) {
    return CoroutineHelper::instance()->start(coKeepingAlive(shared_from_this(), std::move(routine)));
}

void BaseMove::checkBoundary(Vec3& position) const {
    if (m_moveBoundary)
        m_moveBoundary->check(position);
}

MoveBoundary::eCollision BaseMove::isCollision(Vec3 position) const {
    return m_moveBoundary ? m_moveBoundary->isCollision(position) : MoveBoundary::eCollision::None;
}

float BaseMove::getDeltaTime() const {
    return isUnscaledTime ? TimeHelper::unscaledDeltaTime() : TimeHelper::deltaTime();
}

// Both call a copy, because a callback may replace itself.
void BaseMove::reportMove(float t, Vec3 previousPosition) const {
    callIfSet(MoveCallback(m_moveCallback), t, previousPosition);
}

void BaseMove::reportArrival() const {
    if (m_moveObject)
        callIfSet(ArriveCallback(m_arriveCallback));
}

} // namespace Zelnor
