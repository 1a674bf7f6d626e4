#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Engine {

// One HTTP or HTTPS GET on a thread of its own. It always ends, and destroying it abandons it.
class WebRequest {
public:
    explicit WebRequest(const std::string& url);

    bool isDone() const { return m_isDone; }
    // Read these two only when it is done. The error is empty on success; an error status is an error.
    const std::string& error() const { return m_error; }
    const std::string& body() const { return m_body; }

private:
    std::string m_error;
    std::string m_body;
    std::atomic<bool> m_isDone = false;
    // Last, so that it is joined before what it writes to is destroyed.
    std::jthread m_thread;
};

} // namespace Engine
