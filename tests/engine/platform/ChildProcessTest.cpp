/*
 * Checks that work run in a forked child returns its answer, sees none of the parent's files and
 * does not outlive the parent. The first test has the child list its own descriptors. The second
 * builds a chain of parent, child and grandchild, kills the parent and waits for the other two to
 * end.
 */
#include "engine/platform/ChildProcess.h"

#include "engine/core/TempFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// What the child can reach of this process's files.
std::string openFiles() {
    std::string files;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code unlinked;
        files += fs::read_symlink(entry.path(), unlinked).string() + "\n";
    }
    return files;
}

TEST(ChildProcess, AnswersWhatTheWorkSaysAndKeepsNoFileOfTheParent) {
    const Engine::TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    folder.write("prefs.db", "");
    const int plain = open(file.c_str(), O_RDONLY);
    // O_CLOEXEC acts at exec and not at fork, so a child that is merely forked would still hold
    // this one.
    const int closedOnExec = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int display = open((folder.path() / "display").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);

    // The target of the display descriptor is added last, so the ending checked below is what that
    // descriptor points at in the child.
    const std::string files = runInChild(
        [display] { return openFiles() + fs::read_symlink(fmt::format("/proc/self/fd/{}", display)).string(); },
        display);
    EXPECT_THAT(files, testing::Not(testing::HasSubstr(folder.path().string())));
    EXPECT_THAT(files, testing::EndsWith("/dev/null"));
    EXPECT_EQ(runInChild([]() -> std::string { throw std::runtime_error("no box"); }), "no box");
    for (const int descriptor : {plain, closedOnExec, display})
        close(descriptor);
}

// True once the process has ended and been reaped, which this process does for orphans.
bool hasEnded(pid_t process) {
    for (int tries = 0; tries < 100; ++tries) {
        if (waitpid(process, nullptr, WNOHANG) == process)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// As a desktop's box does: the toolkit forks again to draw it, and both wait for the player.
TEST(ChildProcess, EndsWithAKilledParentAndSoDoItsOwnChildren) {
    // As a subreaper this process inherits the orphans once their parent is killed; without that,
    // waitpid in hasEnded could not collect them.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    // The mapping is shared because writes to ordinary memory after a fork stay in the process
    // that made them.
    auto* pids = static_cast<pid_t*>(
        mmap(nullptr, 2 * sizeof(pid_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    pids[0] = pids[1] = 0;
    const pid_t parent = fork();
    if (parent == 0) {
        runInChild([pids]() -> std::string {
            pids[0] = getpid();
            // The grandchild records its id and then falls into the same endless pause as the
            // child.
            if (fork() == 0)
                pids[1] = getpid();
            for (;;)
                pause();
        });
        _exit(0);
    }
    for (int tries = 0; tries < 200 && (!pids[0] || !pids[1]); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const pid_t child = pids[0];
    const pid_t grandchild = pids[1];
    kill(parent, SIGKILL);
    waitpid(parent, nullptr, 0);
    ASSERT_TRUE(child && grandchild);

    for (const pid_t process : {child, grandchild}) {
        const bool ended = hasEnded(process);
        EXPECT_TRUE(ended) << process;
        // A survivor is killed here so that a failed test leaves no sleeping process behind.
        if (!ended) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
    }
    munmap(pids, 2 * sizeof(pid_t));
}

} // namespace
