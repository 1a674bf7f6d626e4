#include "engine/platform/ChildProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace Engine {
namespace {

// In the child: the process that it must not outlive.
pid_t parentOfChild = 0;

// A parent that is gone before the call leaves the child to the system at once.
void dieWithParent() {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parentOfChild)
        _exit(1);
}

void closeAllBut(int kept) {
    if (kept > 3)
        close_range(3, kept - 1, 0);
    close_range(kept + 1, ~0U, 0);
}

// A connection that two processes write to falls out of step with the display.
void mute(int descriptor) {
    if (descriptor < 0)
        return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0 || dup2(nowhere, descriptor) < 0)
        _exit(1);
    close(nowhere);
}

bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno != EINTR)
            return false;
        text.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

[[noreturn]] void runAsChild(const std::function<std::string()>& work, int answer, int muted) {
    dieWithParent();
    closeAllBut(answer);
    mute(muted);
    // The next generation watches this process, as a toolkit's box that forks to draw itself.
    parentOfChild = getpid();
    pthread_atfork(nullptr, nullptr, dieWithParent);
    std::string said;
    try {
        said = work();
    } catch (const std::exception& error) {
        said = error.what();
    }
    _exit(writeAll(answer, said) ? 0 : 1);
}

std::string readAll(int descriptor) {
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, count);
        else if (count == 0 || errno != EINTR)
            return text;
    }
}

} // namespace

std::string runInChild(const std::function<std::string()>& work, int muted) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::strerror(errno);
    parentOfChild = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        runAsChild(work, ends[1], muted);
    }
    const int forkError = errno;
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return std::strerror(forkError);
    }
    std::string said = readAll(ends[0]);
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return said.empty() ? fmt::format("the child process failed ({})", status) : said;
    return said;
}

} // namespace Engine
