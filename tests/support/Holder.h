#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>

namespace Testing {

// A process that keeps what `hold` makes and waits, with a child of its own that lives on once the holder is killed, as
// the one that hands a link to the desktop may outlive the game.
class Holder {
public:
    explicit Holder(const std::function<std::shared_ptr<void>()>& hold);
    Holder(const Holder&) = delete;
    // Kills the child.
    ~Holder();

    // Whether the holder got as far as its child.
    bool isReady() const { return m_child > 0; }
    // Kills the holder and waits for it to end.
    void kill();

private:
    pid_t m_holder = -1;
    pid_t m_child = -1;
};

} // namespace Testing
