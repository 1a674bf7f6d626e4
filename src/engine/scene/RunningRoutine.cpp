/*
 * Drives a started coroutine for its owner component. A co_await passes through await_transform(),
 * which records a wait or makes a nested routine the innermost frame, and runFrames() resumes
 * frames until a wait is recorded or the routine ends. stepIfDue() tests that wait and steps once
 * it is over. Two flags shared by all of this, m_isStepping and m_hasEnded, put off the
 * destruction of frames until they have suspended.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Frame times are floats: without this, thirty frames of 1/30 s could fall short of one second.
constexpr double timeTolerance = 1e-5;

} // namespace

bool RoutineHandle::isRunning() const {
    const auto routine = m_routine.lock();
    return routine && !routine->hasEnded();
}

void RoutineHandle::stop() const {
    if (const auto routine = m_routine.lock())
        routine->stop();
}

Routine::Pause Routine::promise_type::await_transform(const Wait& wait) {
    return {running->await(wait)};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return {running->await(other)};
}

Routine::Call Routine::promise_type::await_transform(const Routine& callee) {
    running->call(callee);
    return {callee.m_frame};
}

// m_innermost is declared before m_routine, so it copies the handle before the move empties the
// parameter.
RunningRoutine::RunningRoutine(Component& owner, Routine routine, std::uint64_t number)
    : m_innermost(routine.m_frame), m_owner(owner), m_routine(std::move(routine)), m_number(number) {
    m_innermost.promise().running = this;
}

bool RunningRoutine::await(const Wait& wait) {
    // A stopped routine suspends here, which returns control to runFrames() so that the frames can
    // be destroyed.
    if (m_hasEnded)
        return false;
    if (wait.kind == Wait::Kind::Condition && wait.isOver())
        return true;
    const Clock& clock = service<Clock>();
    m_wait = wait;
    // The duration becomes a deadline: 2 seconds awaited at time 10 are over at 12.
    m_wait.time += wait.kind == Wait::Kind::GameTime ? clock.time() : clock.unscaledTime();
    m_waitFrame = clock.frame();
    if (wait.kind == Wait::Kind::EndOfFrame)
        service<World>().awaitEndOfFrame(shared_from_this());
    return false;
}

bool RunningRoutine::await(const RoutineHandle& other) {
    // Being listed lets this routine go on in the frame the other finishes. The condition below
    // covers the rest, such as a routine stopped between its steps, whose end() wakes nobody.
    if (other.isRunning())
        other.m_routine.lock()->m_waiters.push_back(weak_from_this());
    return await(Wait([other] { return !other.isRunning(); }));
}

void RunningRoutine::call(const Routine& callee) {
    callee.m_frame.promise().running = this;
    // The caller is remembered for when the callee is done. No wait is recorded, so runFrames()
    // starts the callee in the same step.
    callee.m_frame.promise().caller = std::exchange(m_innermost, callee.m_frame);
}

bool RunningRoutine::isDue(bool isEndOfFrame) const {
    if (isEndOfFrame != (m_wait.kind == Wait::Kind::EndOfFrame))
        return false;
    const Clock& clock = service<Clock>();
    // A wait is never over in the frame it began, even one of zero seconds.
    if (!isEndOfFrame && clock.frame() == m_waitFrame)
        return false;
    switch (m_wait.kind) {
    case Wait::Kind::GameTime: return clock.time() + timeTolerance >= m_wait.time;
    case Wait::Kind::RealTime: return clock.unscaledTime() + timeTolerance >= m_wait.time;
    case Wait::Kind::Condition: return m_wait.isOver();
    default: return true;
    }
}

void RunningRoutine::stepIfDue(bool isEndOfFrame) {
    if (m_hasEnded)
        return;
    std::optional<bool> due;
    // A condition may stop its own routine. The flag keeps stop() from clearing m_wait while the
    // function in it is running.
    m_isStepping = true;
    m_owner.guarded("a routine's condition", [&] { due = isDue(isEndOfFrame); });
    m_isStepping = false;
    // No answer means that the condition threw, which ends the routine.
    if (!due || m_hasEnded)
        end();
    else if (*due)
        step();
}

void RunningRoutine::step() {
    // The code being run may drop the last other reference to this routine.
    const auto keepAlive = shared_from_this();
    m_isStepping = true;
    m_owner.guarded("a routine", [this] { runFrames(); });
    m_isStepping = false;
    if (!m_hasEnded)
        return;
    end();
    // The list is taken out first, as the waiters run code of their own. One that is in the middle
    // of a step cannot be resumed again and goes on through its condition.
    for (const auto& weak : std::exchange(m_waiters, {}))
        if (const auto waiter = weak.lock(); waiter && !waiter->m_hasEnded && !waiter->m_isStepping)
            waiter->step();
}

void RunningRoutine::runFrames() {
    m_wait = {};
    while (!m_hasEnded && m_wait.kind == Wait::Kind::Nothing) {
        // Resuming may make a callee the innermost, so the frame that ran is kept to ask whether
        // it is done.
        const Routine::Frame frame = m_innermost;
        frame.resume();
        if (!frame.done())
            continue;
        m_innermost = frame.promise().caller;
        m_hasEnded |= !m_innermost;
        // A nested routine's exception is rethrown in its caller by Call::await_resume(). It
        // leaves from here only when no caller will be resumed.
        if (m_hasEnded && frame.promise().exception)
            std::rethrow_exception(frame.promise().exception);
    }
}

void RunningRoutine::stop() {
    m_hasEnded = true;
    // Frames that are running cannot be destroyed; the step does that when they have suspended.
    if (!m_isStepping)
        end();
}

void RunningRoutine::end() {
    m_hasEnded = true;
    m_wait = {};
    // Destroying the outermost frame also destroys the nested routines it holds.
    m_routine.reset();
}

} // namespace Engine
