/*
 * Takes an flock without waiting and lists each lock it gets under one mutex. The fork handlers
 * lock that mutex before the fork and unlock it on both sides, so the child walks a list that no
 * other thread was halfway through changing.
 */
#include "engine/platform/HeldLock.h"

#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

std::mutex heldMutex;
std::vector<HeldLock*> held;

} // namespace

HeldLock::HeldLock(int descriptor) : m_descriptor(descriptor) {
    // It can fail only for want of memory, which the start-up would not survive anyway.
    [[maybe_unused]] static const int isWatchingForks =
        pthread_atfork([] { heldMutex.lock(); }, [] { heldMutex.unlock(); }, dropLocksInChild);

    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno itself.
        m_failure = errno;
        close(std::exchange(m_descriptor, -1));
        return;
    }
    const std::scoped_lock guard(heldMutex);
    held.push_back(this);
}

HeldLock::~HeldLock() {
    const std::scoped_lock guard(heldMutex);
    std::erase(held, this);
    if (m_descriptor >= 0)
        close(m_descriptor);
}

void HeldLock::dropLocksInChild() {
    for (HeldLock* lock : held)
        close(std::exchange(lock->m_descriptor, -1));
    heldMutex.unlock();
}

} // namespace Engine
