#include "engine/platform/DataFolder.h"

#include "engine/core/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

const auto refused = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running"));

TEST(DataFolder, IsCreatedAndHeldByOneCopyAtATime) {
    const Engine::TempFolder parent;
    const auto path = parent.path() / "share/game";
    std::optional<DataFolder> first(path);
    EXPECT_TRUE(is_directory(path));
    EXPECT_THAT([&] { DataFolder second(path); }, refused);
    first.reset();
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, StaysHeldWhateverIsDeletedInside) {
    const Engine::TempFolder parent;
    const DataFolder first(parent.path());
    parent.write("lock", "");
    parent.write("prefs.db", "saved");
    for (const fs::directory_entry& entry : fs::directory_iterator(parent.path()))
        fs::remove_all(entry.path());
    EXPECT_THAT([&] { DataFolder second(parent.path()); }, refused);
}

// A forked child, such as the one that hands a link to the desktop, may live on when the game is killed.
TEST(DataFolder, IsFreeOnceTheHolderIsKilledThoughItsChildLivesOn) {
    const Engine::TempFolder folder;
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const DataFolder held(folder.path());
        if (fork() == 0) {
            const pid_t self = getpid();
            [[maybe_unused]] const auto written = write(pipe[1], &self, sizeof self);
        }
        for (;;)
            pause();
    }
    close(pipe[1]);
    pid_t child = 0;
    const bool isReady = read(pipe[0], &child, sizeof child) == sizeof child;
    close(pipe[0]);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ASSERT_TRUE(isReady);

    EXPECT_NO_THROW(DataFolder{folder.path()});
    kill(child, SIGKILL);
}

} // namespace
