#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Component;

// A started routine: its chain of coroutine frames and what the innermost one waits for.
class RunningRoutine : public std::enable_shared_from_this<RunningRoutine> {
public:
    // Routines started later have higher numbers.
    RunningRoutine(Component& owner, Routine routine, std::uint64_t number);

    bool hasEnded() const { return m_hasEnded; }
    std::uint64_t number() const { return m_number; }
    // Runs to the next wait or to the end.
    void step();
    void stepIfDue(bool isEndOfFrame);
    void stop();

    // These answer whether the routine can go on at once.
    bool await(const Wait& wait);
    bool await(const RoutineHandle& other);
    void call(const Routine& callee);

private:
    bool isDue(bool isEndOfFrame) const;
    void runFrames();
    void end();

    Component& m_owner;
    std::optional<Routine> m_routine;
    Routine::Frame m_innermost;
    Wait m_wait;
    std::int64_t m_waitFrame = 0;
    std::uint64_t m_number;
    // The routines that wait for this one, which go on in the frame it finishes.
    std::vector<std::weak_ptr<RunningRoutine>> m_waiters;
    bool m_isStepping = false;
    bool m_hasEnded = false;
};

} // namespace Engine
