#pragma once

#include <functional>
#include <memory>

namespace Engine {

// Runs work on the main thread at the start of the next frame: how services answer "later". Take a copy of
// service<MainThread>() to post from another thread; what is posted after the run has ended is never run.
class MainThread {
public:
    MainThread();

    void post(std::function<void()> work) const;
    // Runs what was posted before this call.
    void runPosted();

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace Engine
