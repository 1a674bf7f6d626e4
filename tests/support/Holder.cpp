#include "support/Holder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Testing {

Holder::Holder(const std::function<std::shared_ptr<void>()>& hold) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return;
    m_holder = fork();
    if (m_holder == 0) {
        std::shared_ptr<void> held;
        // What fails here is the parent's to see, as a holder that never got ready: the child must not run on into
        // the rest of the tests.
        try {
            held = hold();
        } catch (...) {
            _exit(1);
        }
        if (fork() == 0) {
            const pid_t self = getpid();
            [[maybe_unused]] const auto written = write(pipe[1], &self, sizeof self);
        }
        for (;;)
            pause();
    }
    close(pipe[1]);
    pid_t child = 0;
    if (read(pipe[0], &child, sizeof child) == sizeof child)
        m_child = child;
    close(pipe[0]);
}

Holder::~Holder() {
    kill();
    if (m_child > 0)
        ::kill(m_child, SIGKILL);
}

void Holder::kill() {
    if (m_holder <= 0)
        return;
    ::kill(m_holder, SIGKILL);
    waitpid(m_holder, nullptr, 0);
    m_holder = -1;
}

} // namespace Testing
