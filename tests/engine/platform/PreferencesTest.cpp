#include "engine/platform/Preferences.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TempFolder.h"
#include "support/FullDisk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public testing::Test {
protected:
    Preferences opened() {
        Preferences preferences;
        EXPECT_EQ(preferences.open(folder.path()), std::nullopt);
        return preferences;
    }

    Engine::TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
};

TEST_F(PreferencesTest, KeepsWhatWasFlushedWithItsTypeInPrivateFiles) {
    const std::string awkward("'); --\0승리", 13);
    Preferences first = opened();
    first.setString(awkward, awkward);
    first.setString("digits", "007");
    first.setString("empty", "");
    first.setInt("int", -7);
    first.setFloat("float", 0.1f);
    first.setInt("removed", 1);
    first.flush();
    first.remove("removed");
    first.flush();
    first.setInt("unflushed", 1);
    EXPECT_EQ(first.getInt("unflushed"), 1);

    const Preferences second = opened();
    EXPECT_EQ(second.getString(awkward), awkward);
    EXPECT_EQ(second.getString("digits"), "007");
    EXPECT_EQ(second.getInt("digits", 3), 3);
    EXPECT_EQ(second.getString("empty", "fallback"), "");
    EXPECT_EQ(second.getInt("int"), -7);
    EXPECT_EQ(second.getFloat("float"), 0.1f);
    EXPECT_FALSE(second.hasKey("removed") || second.hasKey("unflushed"));
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(fs::status(file.string() + suffix).permissions(), fs::perms(0600)) << suffix;
}

TEST_F(PreferencesTest, AFlushThatRunsOutOfRoomChangesNothingAndCanBeRepeated) {
    Preferences preferences = opened();
    preferences.setInt("gold", 1);
    preferences.flush();
    preferences.setInt("gold", 2);
    preferences.setString("items", std::string(500'000, 'x'));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100'000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(preferences.flush(), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(opened().getInt("gold"), 1);
    preferences.flush();
    EXPECT_EQ(opened().getInt("gold"), 2);
    EXPECT_EQ(opened().getString("items").size(), 500'000u);
}

TEST_F(PreferencesTest, AFailedFlushTellsWhetherTheDiskWasFullAndHowMuchRoomItWants) {
    Preferences preferences = opened();
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto tooLarge = [&] {
        const rlimit tight{100'000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_THROW(preferences.flush(), std::runtime_error);
        setrlimit(RLIMIT_FSIZE, &usual);
    };
    const auto full = [&] {
        const Testing::FullDisk disk;
        EXPECT_THROW(preferences.flush(), std::runtime_error);
    };
    for (const auto& [fill, isDiskFull] : {std::pair<std::function<void()>, bool>(full, true), {tooLarge, false}}) {
        preferences.setString("items", std::string(500'000, isDiskFull ? 'x' : 'y'));
        fill();
        ASSERT_TRUE(preferences.lastFailure());
        EXPECT_EQ(preferences.lastFailure()->isDiskFull, isDiskFull);
        EXPECT_GT(preferences.lastFailure()->roomNeeded, 1'000'000u);
        EXPECT_LT(preferences.lastFailure()->roomNeeded, 1'100'000u);
    }
    std::signal(SIGXFSZ, handler);
    preferences.flush();
    EXPECT_FALSE(preferences.lastFailure());
    EXPECT_EQ(opened().getString("items"), std::string(500'000, 'y'));
}

TEST_F(PreferencesTest, WhileItStaysOpenALongLogIsCopiedIntoTheFile) {
    Preferences preferences = opened();
    const auto fileSize = [&] { return fs::file_size(file); };
    const std::uintmax_t empty = fileSize();
    // About 50 pages of log each, well past what starts a copy.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        preferences.setString("save", std::string(200'000, letter));
        preferences.flush();
    }
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));
    // The copy syncs the disk first: with other writers syncing theirs, that alone has taken seconds.
    for (int wait = 0; wait < 1200 && fileSize() < empty + 200'000; ++wait)
        usleep(50'000);
    EXPECT_GE(fileSize(), empty + 200'000);

    preferences.setInt("after", 1);
    preferences.flush();
    preferences = {};
    EXPECT_EQ(opened().getString("save"), std::string(200'000, 'z'));
    EXPECT_EQ(opened().getInt("after"), 1);
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    {
        Preferences preferences = opened();
        preferences.setString("save", std::string(30'000, 'x'));
        preferences.flush();
    }
    const std::string sound = readFile(file);
    const std::vector<std::string> damaged = {"not a database", "", sound.substr(0, 8192),
                                              sound.substr(0, sound.size() - 100),
                                              std::string(sound).replace(8192, 4096, 4096, '\7')};
    std::vector<Notice> notices;
    for (const std::string& content : damaged) {
        folder.write("prefs.db", content);
        Preferences preferences;
        notices.push_back(preferences.open(folder.path()).value_or(Notice{.english = "no notice"}));
        EXPECT_FALSE(preferences.hasKey("save"));
        preferences.forgetNotice();
        preferences.setInt("new", 1);
        preferences.flush();
        EXPECT_EQ(opened().getInt("new"), 1);
    }
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        const std::string kept = fmt::format("{}.damaged-{}", file.string(), index + 1);
        EXPECT_THAT(notices[index].english, HasSubstr(kept));
        EXPECT_THAT(notices[index].values, testing::ElementsAre(kept));
        EXPECT_TRUE(readFile(kept) == damaged[index]) << kept;
    }
}

// Until then the player may not have read it: the box may be up when the game is killed, or closed with it.
TEST_F(PreferencesTest, ANewGameIsToldAtEveryOpenUntilTheNoticeIsForgotten) {
    folder.write("prefs.db", "not a database");
    const pid_t killed = fork();
    if (killed == 0) {
        Preferences preferences;
        if (!preferences.open(folder.path()))
            _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string kept = file.string() + ".damaged-1";
    // As a kill leaves the new file while it is made.
    folder.write("prefs.db", "");
    for (int start = 0; start < 2; ++start) {
        Preferences preferences;
        const std::optional<Notice> notice = preferences.open(folder.path());
        ASSERT_TRUE(notice) << start;
        EXPECT_EQ(notice->code, "notice_save_reset");
        EXPECT_THAT(notice->values, testing::ElementsAre(kept));
    }
    Preferences told;
    (void)told.open(folder.path());
    told.forgetNotice();
    opened();
    EXPECT_TRUE(readFile(kept) == "not a database");
}

// Without a window the line in the log is all that the player is told.
TEST_F(PreferencesTest, AGameThatHasToldOfTheNewSaveLeavesTheNextStartQuiet) {
    folder.write("prefs.db", "not a database");
    Log::setPrinting(false);
    { const Application told(AppOptions{.dataFolder = folder.path()}); }
    opened();
}

TEST_F(PreferencesTest, AFolderWhereTheFileShouldBeIsToldAsSuchAndLeftAlone) {
    fs::create_directory(file);
    folder.write("prefs.db/mine", "kept");
    const fs::perms before = fs::status(file).permissions();
    try {
        (void)Preferences().open(folder.path());
        ADD_FAILURE() << "opened a folder";
    } catch (const NoticeError& error) {
        EXPECT_EQ(error.notice().code, "notice_save_is_folder");
        EXPECT_THAT(error.notice().values, testing::ElementsAre(file.string()));
    }
    EXPECT_EQ(fs::status(file).permissions(), before);
    EXPECT_EQ(readFile(file / "mine"), "kept");
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(PreferencesTest, AFullDiskIsToldWithTheRoomThatTheGameNeeds) {
    // A small disk of this process's own, which goes with it.
    const bool hasDisk = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         mount("small", folder.path().c_str(), "tmpfs", 0, "size=256k") == 0;
    if (!hasDisk)
        GTEST_SKIP() << "cannot mount a small disk: " << std::strerror(errno);
    {
        Preferences preferences = opened();
        preferences.setString("save", std::string(20'000, 'x'));
        preferences.flush();
    }
    std::FILE* filler = std::fopen((folder.path() / "filler").c_str(), "w");
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);

    try {
        (void)Preferences().open(folder.path());
        ADD_FAILURE() << "opened on a full disk";
    } catch (const NoticeError& error) {
        EXPECT_EQ(error.notice().code, "notice_disk_full");
        EXPECT_THAT(error.notice().values, testing::ElementsAre(folder.path().string(), "5"));
    }
    fs::remove(folder.path() / "filler");
    EXPECT_EQ(opened().getString("save").size(), 20'000u);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsAnErrorAndNotDamage) {
    opened();
    fs::permissions(folder.path(), fs::perms(0555));
    // Root may write anywhere.
    const bool isRoot = getuid() == 0;
    if (isRoot && setresuid(65534, 65534, 0) != 0)
        GTEST_SKIP() << "cannot give up root's rights";
    EXPECT_THAT([&] { opened(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot save in")));
    ASSERT_TRUE(!isRoot || setresuid(0, 0, 0) == 0);
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

} // namespace
