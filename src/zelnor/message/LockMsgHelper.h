#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/message/Msg.h"

#include <list>
#include <mutex>

namespace Zelnor {

// Queues commands from any thread and runs a few each frame. One that fails is logged and dropped.
template <class T>
class LockMsgHelper : public ComponentSingleton<T> {
public:
    void initialize(int oneTimeProcessCount) { m_oneTimeProcessCount = oneTimeProcessCount; }

    virtual void add(std::shared_ptr<Msg> msg) {
        const std::lock_guard lock(lockThis);
        m_msgs.push_back(std::move(msg));
    }

    virtual void Dispose() {
        this->stopAllRoutines();
        const std::lock_guard lock(lockThis);
        m_msgs.clear();
    }

    int msgCount() const {
        const std::lock_guard lock(lockThis);
        return static_cast<int>(m_msgs.size());
    }

    void onLateFrame() override {
        try {
            runSome();
        } catch (const std::exception& error) {
            Logx::exception(error);
        }
    }

private:
    void runSome() {
        const std::lock_guard lock(lockThis);
        for (int i = 0; i < m_oneTimeProcessCount && !m_msgs.empty(); ++i) {
            const std::shared_ptr<Msg> msg = std::move(m_msgs.front());
            m_msgs.pop_front();
            // Checked here rather than in add, because only the main thread may log.
            Logx::assertTrue(msg != nullptr);
            if (msg)
                msg->action();
        }
        if (!m_msgs.empty() && msgCount() >= 3 * m_oneTimeProcessCount)
            Logx::warn("{0} messages are waiting, and {1} run in a frame", msgCount(), m_oneTimeProcessCount);
    }

    int m_oneTimeProcessCount = 1;
    std::list<std::shared_ptr<Msg>> m_msgs;
    // Recursive, so that a command can add another.
    mutable std::recursive_mutex lockThis;
};

} // namespace Zelnor
