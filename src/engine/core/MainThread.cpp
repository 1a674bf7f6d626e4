/*
 * Keeps posted work in a locked queue that copies of a MainThread share, and runs it in the order
 * it was posted.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace Engine {

struct MainThread::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

MainThread::MainThread() : m_queue(std::make_shared<Queue>()) {}

void MainThread::post(std::function<void()> work) const {
    const std::lock_guard lock(m_queue->mutex);
    m_queue->work.push_back(std::move(work));
}

void MainThread::runPosted() {
    std::vector<std::function<void()>> due;
    {
        // Swapping under the lock lets running work post more without a deadlock; that waits for
        // the next call.
        const std::lock_guard lock(m_queue->mutex);
        due.swap(m_queue->work);
    }
    for (const auto& work : due)
        logExceptions(work);
}

} // namespace Engine
