/*
 * Moves a component through its life and keeps its routines. Changes of state end in settle(),
 * which compares the state that is due with the flags already stored and calls just the hooks
 * between them. finish() goes through settle() as well, so that onDisabled comes before
 * onDestroyed.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine {

Component::~Component() {
    stopAllRoutines();
}

void Component::setEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // A constructor may set the initial state.
    if (m_object)
        settle();
}

void Component::destroyComponent() {
    service<World>().m_doomedComponents.emplace_back(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!m_object->isActive() || m_isFinished) {
        Log::warning("Not started, as its object is inactive: " + describePlace("a routine"));
        return {};
    }
    World& world = service<World>();
    const auto running = std::allocate_shared<RunningRoutine>(BlockPool::Allocator<RunningRoutine>(), *this,
                                                              std::move(routine), world.m_routinesStarted++);
    // Finished handles are dropped at each start, so the list does not grow with every routine
    // ever run.
    std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle.isRunning(); });
    m_routines.emplace_back(running);
    world.m_routines.push_back(running);
    // Comes after both lists hold the routine, so that a first step which calls stopAllRoutines()
    // reaches this one too.
    running->step();
    return RoutineHandle(running);
}

void Component::stopAllRoutines() {
    // Emptying the member first means that the loop walks a list which nothing called from stop()
    // can change.
    for (const RoutineHandle& handle : std::exchange(m_routines, {}))
        handle.stop();
}

void Component::settle() {
    if (!m_object->isActive())
        stopAllRoutines();
    else if (!m_isFinished && !std::exchange(m_isCreated, true))
        guarded("onCreated", [this] { onCreated(); });

    // Read only now: onCreated may have changed any of these.
    const bool isLive = m_object->isActive() && m_isEnabled && !m_isFinished;
    // The new state is stored before the hook runs, so a hook that calls setEnabled() gets a
    // nested settle() that compares against the right value.
    if (isLive == std::exchange(m_isLive, isLive))
        return;
    if (isLive) {
        service<World>().enlist(*this);
        guarded("onEnabled", [this] { onEnabled(); });
    } else {
        service<World>().delist(*this);
        guarded("onDisabled", [this] { onDisabled(); });
    }
}

void Component::finish() {
    if (std::exchange(m_isFinished, true))
        return;
    settle();
    if (m_isCreated)
        guarded("onDestroyed", [this] { onDestroyed(); });
}

std::string Component::describePlace(const char* what) const {
    return fmt::format("{} of {} at {}", what, fieldList().name, m_object->path());
}

} // namespace Engine
