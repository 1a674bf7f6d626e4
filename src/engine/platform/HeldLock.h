#pragma once

#include "engine/core/NoCopy.h"

namespace Engine {

// An exclusive lock on what a descriptor has open, a folder or a file, for as long as this lives. A lock lasts while
// any copy of its descriptor is open, and a forked child has copies of all of them: one that opens a link may outlive
// a game that is killed, and would hold the lock. So processes forked from this one close their copies at once.
class HeldLock : NoCopy {
public:
    // Owns the descriptor, and closes it at once unless the lock is had.
    explicit HeldLock(int descriptor);
    ~HeldLock();

    // 0 once the lock is had, or why it was not (an errno).
    int failure() const { return m_failure; }

private:
    static void dropLocksInChild();

    int m_descriptor = -1;
    int m_failure = 0;
};

} // namespace Engine
