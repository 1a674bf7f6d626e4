#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

namespace Engine {

// Runs jobs one after another on a thread of its own. Destroying it finishes the running job and drops the rest.
class WorkerThread {
public:
    WorkerThread();

    // The job must not throw.
    void post(std::function<void()> job);

private:
    void work(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<std::function<void()>> m_jobs;
    std::jthread m_thread;
};

} // namespace Engine
