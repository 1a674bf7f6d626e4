#include "engine/platform/database/WorkerThread.h"

#include <csignal>

namespace Engine {

WorkerThread::WorkerThread() : m_thread([this](std::stop_token stop) { work(stop); }) {}

void WorkerThread::post(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_posted.notify_one();
}

void WorkerThread::work(std::stop_token stop) {
    // Writing to a server that has gone must be an error, not the end of the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    while (true) {
        std::unique_lock lock(m_mutex);
        m_posted.wait(lock, stop, [this] { return !m_jobs.empty(); });
        if (stop.stop_requested())
            return;
        const auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace Engine
