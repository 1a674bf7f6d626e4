#pragma once

#include "engine/core/BlockPool.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class RunningRoutine;

// What a routine waits for between two steps; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Nothing, Frame, GameTime, RealTime, EndOfFrame, Condition };

    Wait() = default;
    Wait(Kind kind, double seconds = 0) : kind(kind), time(seconds) {}
    explicit Wait(std::function<bool()> isOver) : kind(Kind::Condition), isOver(std::move(isOver)) {}

    Kind kind = Kind::Nothing;
    double time = 0;
    std::function<bool()> isOver;
};

// All but the last two take at least one frame.
inline Wait nextFrame() {
    return Wait::Kind::Frame;
}
inline Wait waitSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait waitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
// After this frame has been drawn.
inline Wait endOfFrame() {
    return Wait::Kind::EndOfFrame;
}
// Tested at once, then once a frame.
inline Wait waitUntil(std::function<bool()> isOver) {
    return Wait(std::move(isOver));
}

// Refers to a started routine. An empty handle behaves like one that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    // A routine that stops itself runs on to its next co_await.
    void stop() const;

private:
    friend class RunningRoutine;
    std::weak_ptr<RunningRoutine> m_routine;
};

// A coroutine that runs over several frames once Component::startRoutine has started it. It can co_await a Wait, a
// RoutineHandle, or another Routine, which then runs as a part of it and stops with it.
// It takes its parameters by value, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        bool isOver;
        bool await_ready() const { return isOver; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };
    struct Call {
        Frame callee;
        bool await_ready() const { return false; }
        void await_suspend(Frame) const {}
        void await_resume() const {
            if (callee.promise().exception)
                std::rethrow_exception(callee.promise().exception);
        }
    };

    // Its frames are made from the pool.
    struct promise_type : Pooled {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr exception;

        // Declared so that the promise is no aggregate, which the routine's arguments would initialize.
        promise_type() = default;
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Pause await_transform(const Wait& wait);
        Pause await_transform(const RoutineHandle& other);
        Call await_transform(const Routine& callee);
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

} // namespace Engine
