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
    // Starts fetching what a step reads first, so that it is there by the routine's turn.
    void prefetch() const { __builtin_prefetch(m_innermost.address()); }
    void stop();

    // These answer whether the routine can go on at once.
    bool await(const Wait& wait);
    bool await(const RoutineHandle& other);
    void call(const Routine& callee);

private:
    bool isDue(bool isEndOfFrame) const;
    void runFrames();
    void end();

    // What each frame reads comes first and together, so that a routine that waits costs few lines.
    bool m_isStepping = false;
    bool m_hasEnded = false;
    std::int64_t m_waitFrame = 0;
    Routine::Frame m_innermost;
    Component& m_owner;
    Wait m_wait;
    std::optional<Routine> m_routine;
    std::uint64_t m_number;
    // The routines that wait for this one, which go on in the frame it finishes.
    std::vector<std::weak_ptr<RunningRoutine>> m_waiters;
};

} // namespace Engine
