#include "engine/platform/Preferences.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TempFolder.h"
#include "engine/render/Graphics.h"
#include "support/FullDisk.h"
#include "support/Holder.h"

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

// A small disk of this process's own at the folder, which goes with it.
bool mountSmallDisk(const fs::path& folder) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("small", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
}

// Fills the disk that holds the folder but for about `room` bytes, with a file that goes when the disk is to be freed.
fs::path fillDisk(const fs::path& folder, std::uintmax_t room) {
    const fs::path filler = folder / "filler";
    std::FILE* stream = std::fopen(filler.c_str(), "w");
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), stream) == block.size() && std::fflush(stream) == 0) {
    }
    std::fclose(stream);
    const std::uintmax_t size = fs::file_size(filler);
    fs::resize_file(filler, size - std::min(size, room));
    return filler;
}

class PreferencesTest : public testing::Test {
protected:
    Preferences opened() {
        Preferences preferences;
        EXPECT_EQ(preferences.open(folder.path()), std::nullopt);
        return preferences;
    }

    // A save of some size, cut in half as a crash or a full disk may leave it.
    static std::string halfASave() {
        const Engine::TempFolder elsewhere;
        {
            Preferences preferences;
            (void)preferences.open(elsewhere.path());
            preferences.setString("save", std::string(30'000, 'x'));
            preferences.flush();
        }
        const std::string whole = readFile(elsewhere.path() / "prefs.db");
        return whole.substr(0, whole.size() / 2);
    }

    fs::path copy(int number) const { return fmt::format("{}.damaged-{}", file.string(), number); }
    std::string told(Preferences& preferences) const {
        const std::optional<Notice> notice = preferences.open(folder.path());
        EXPECT_TRUE(!notice || notice->code == "notice_save_reset");
        return notice && notice->values.size() == 1 ? notice->values[0] : "nothing";
    }

    Engine::TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const fs::path record = file.string() + ".reset";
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
    // About 50 pages of log each, well past what starts a copy. The last ones are saved while it runs, and each writes
    // the same pages again, which that copy then leaves: they need one of their own.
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
    std::vector<std::string> damaged = {"not a database", std::string(sound).replace(8192, 4096, 4096, '\7')};
    // Cut off as a crash or a full disk leaves it (SQLite takes a single byte for a new file): in its header, after its
    // first page, in half, near its end.
    for (const std::size_t length :
         {2ul, 100ul, 4096ul, 8192ul, sound.size() / 2, sound.size() - 100, sound.size() - 1})
        damaged.push_back(sound.substr(0, length));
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
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
}

// Told is a box that the player answered, or none where none can show, as without a window: the line in the log is
// all there is then. A box that failed to show has told nothing, and the next start tells it again.
TEST_F(PreferencesTest, AGameThatHasToldOfTheNewSaveLeavesTheNextStartQuiet) {
    struct Case {
        std::string name;
        // What the box answers, where one shows: nothing once the player has answered it, else why it failed.
        std::optional<std::string> boxSays;
        bool isTold;
    };
    const Case cases[] = {
        {"without a window", std::nullopt, true},
        {"answered", "", true},
        {"failed", "Couldn't open X11 display", false},
    };
    int number = 0;
    for (const auto& [name, boxSays, isTold] : cases) {
        folder.write("prefs.db", "not a database");
        std::vector<std::string> shown;
        const auto start = [&](const std::optional<std::string>& answer) {
            Log::setPrinting(false);
            if (answer)
                service<Graphics>().setNoticeBox([&shown, answer](const std::string& text) {
                    shown.push_back(text);
                    return *answer;
                });
            const Application run(AppOptions{.dataFolder = folder.path()});
        };
        start(boxSays);
        EXPECT_EQ(fs::exists(record), !isTold) << name;
        // Where it was not told, this start tells it, and the player answers.
        start("");
        EXPECT_EQ(shown.size(), (boxSays ? 1u : 0u) + (isTold ? 0u : 1u)) << name;
        EXPECT_THAT(shown, testing::Each(HasSubstr(copy(++number).string()))) << name;
        opened();
    }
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
    if (!mountSmallDisk(folder.path()))
        GTEST_SKIP() << "cannot mount a small disk: " << std::strerror(errno);
    {
        Preferences preferences = opened();
        preferences.setString("save", std::string(20'000, 'x'));
        preferences.flush();
    }
    const fs::path filler = fillDisk(folder.path(), 0);

    try {
        (void)Preferences().open(folder.path());
        ADD_FAILURE() << "opened on a full disk";
    } catch (const NoticeError& error) {
        EXPECT_EQ(error.notice().code, "notice_disk_full");
        EXPECT_THAT(error.notice().values, testing::ElementsAre(folder.path().string(), "5"));
    }
    fs::remove(filler);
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

// The log holds what the file does not yet, and the index beside it is made anew from the log. An empty file is no
// save: SQLite would delete the log beside it. A journal beside it holds pages of the save from before a change.
TEST_F(PreferencesTest, ACopyKeepsOnlyWhatReadingItNeeds) {
    struct Case {
        std::string database, sideFile, log;
        bool isKept;
    };
    const Case cases[] = {
        {"not a database", "-wal", "", true},
        {"not a database", "-wal", "log", true},
        {"", "-wal", "", false},
        {"", "-wal", "log", false},
        {"", "-journal", "", false},
        {"", "-journal", "journal", true},
    };
    for (const auto& [database, sideFile, log, isKept] : cases) {
        const std::string name = fmt::format("\"{}\" with {} \"{}\"", database, sideFile, log);
        folder.write("prefs.db", database);
        for (const std::string suffix : {"-wal", "-journal"})
            folder.write("prefs.db" + suffix, suffix == sideFile ? log : "");
        folder.write("prefs.db-shm", "index");
        Preferences preferences;
        EXPECT_EQ(told(preferences), isKept ? copy(1).string() : "nothing") << name;
        EXPECT_EQ(fs::exists(copy(1)), isKept) << name;
        EXPECT_TRUE(!isKept || readFile(copy(1)) == database) << name;
        for (const std::string suffix : {"-wal", "-journal"}) {
            const bool isLogKept = isKept && suffix == sideFile && !log.empty();
            EXPECT_EQ(fs::exists(copy(1).string() + suffix), isLogKept) << name << " " << suffix;
            EXPECT_TRUE(!isLogKept || readFile(copy(1).string() + suffix) == log) << name;
        }
        EXPECT_FALSE(fs::exists(copy(1).string() + "-shm")) << name;
        preferences.forgetNotice();
        for (const char* suffix : {"", "-wal", "-journal"})
            fs::remove(copy(1).string() + suffix);
    }
}

// The record is written by the game as the name of a copy, and read as one only when it is just that, of a copy beside
// the file that is there.
TEST_F(PreferencesTest, AnOwedNoticeNamesACopyThatIsThereWhateverTheRecordHolds) {
    const Engine::TempFolder other;
    folder.write("prefs.db.damaged-2", "saved");
    folder.write("prefs.db.damaged-10", "saved later");
    folder.write("prefs.db.damaged-10-wal", "its log");
    folder.write("prefs.db.damaged-11-wal", "a log without its file");
    const fs::path unprintable = folder.write("prefs.db.damaged-2\x1b[2J", "saved");
    const fs::path elsewhere = other.write("prefs.db.damaged-2", "another game's");
    fs::create_directory(folder.path() / "inner");
    const std::string named = copy(2).string();
    const std::pair<std::string, fs::path> records[] = {
        {named, named},
        {std::string(200'000, 'x'), copy(10)},
        {std::string(200'000, 'x') + named, copy(10)},
        {std::string(100'000, '/') + named, copy(10)},
        {named + "\n", copy(10)},
        {named + std::string(1, '\0') + "after", copy(10)},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), copy(10)},
        {unprintable.string(), copy(10)},
        {(folder.path() / "inner/../prefs.db.damaged-2").string(), copy(10)},
        {(folder.path() / "./prefs.db.damaged-2").string(), copy(10)},
        {"prefs.db.damaged-2", copy(10)},
        {elsewhere.string(), copy(10)},
        {"/etc/passwd", copy(10)},
        {copy(11).string() + "-wal", copy(10)},
        {file.string() + ".damaged-02", copy(10)},
        {copy(3).string(), copy(10)},
        {"", copy(10)},
    };
    for (const auto& [stored, kept] : records) {
        const std::string name = stored.substr(0, 60);
        folder.write("prefs.db.reset", stored);
        for (int start = 0; start < 2; ++start) {
            Preferences preferences;
            EXPECT_EQ(told(preferences), kept.string()) << name;
        }
        EXPECT_TRUE(readFile(record) == stored) << name;
        Preferences preferences;
        (void)preferences.open(folder.path());
        preferences.forgetNotice();
        EXPECT_FALSE(fs::exists(record)) << name;
        opened();
    }
}

TEST_F(PreferencesTest, ARecordThatIsAFolderIsLeftAloneAndTheCopyToldAtThatStart) {
    fs::create_directory(record);
    const std::string half = halfASave();
    folder.write("prefs.db", half);
    Preferences preferences;
    EXPECT_EQ(told(preferences), copy(1).string());
    EXPECT_TRUE(readFile(copy(1)) == half);
    preferences.forgetNotice();
    EXPECT_TRUE(fs::is_directory(record));
    opened();
}

// However little room is left, the damaged file is kept whole under one name, and what the disk had no room to
// finish is not taken for another damaged save.
TEST_F(PreferencesTest, ADamagedFileOnANearlyFullDiskIsKeptOnceAndWhole) {
    const std::string half = halfASave();
    if (!mountSmallDisk(folder.path()))
        GTEST_SKIP() << "cannot mount a small disk: " << std::strerror(errno);
    for (std::uintmax_t room = 0; room <= 96 * 1024; room += 4096) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            fs::remove_all(entry.path());
        folder.write("prefs.db", half);
        const fs::path filler = fillDisk(folder.path(), room);
        try {
            (void)Preferences().open(folder.path());
        } catch (const NoticeError& error) {
            EXPECT_EQ(error.notice().code, "notice_disk_full") << room;
        }
        fs::remove(filler);
        Preferences preferences;
        ASSERT_EQ(told(preferences), copy(1).string()) << room;
        EXPECT_TRUE(readFile(copy(1)) == half) << room;
        EXPECT_FALSE(fs::exists(copy(2))) << room;
        EXPECT_FALSE(fs::exists(copy(1).string() + "-wal") || fs::exists(copy(1).string() + "-shm")) << room;
    }
}

// A link of either kind leads another copy of the game to the same file, and it is refused before it changes any.
TEST_F(PreferencesTest, OneCopyAtATimeHasTheSaveHoweverItIsReached) {
    const fs::path target = folder.path() / "elsewhere/prefs.db";
    fs::create_directories(target.parent_path());
    {
        Preferences preferences;
        (void)preferences.open(target.parent_path());
        preferences.setInt("gold", 7);
        preferences.flush();
    }
    const fs::path held = folder.path() / "held", bySymlink = folder.path() / "symlink",
                   byHardLink = folder.path() / "hard";
    for (const fs::path& each : {held, bySymlink, byHardLink})
        fs::create_directory(each);
    fs::create_symlink(target, held / "prefs.db");
    fs::create_symlink(target, bySymlink / "prefs.db");
    fs::create_hard_link(target, byHardLink / "prefs.db");

    Testing::Holder holder([&] {
        auto preferences = std::make_shared<Preferences>();
        (void)preferences->open(held);
        return preferences;
    });
    ASSERT_TRUE(holder.isReady());
    fs::permissions(target, fs::perms(0644));
    for (const fs::path& each : {bySymlink, byHardLink}) {
        try {
            (void)Preferences().open(each);
            ADD_FAILURE() << each << " was opened beside another copy";
        } catch (const NoticeError& error) {
            EXPECT_EQ(error.notice().code, "notice_already_running") << each;
        }
    }
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
    holder.kill();

    Preferences preferences;
    EXPECT_EQ(preferences.open(bySymlink), std::nullopt);
    EXPECT_EQ(preferences.getInt("gold"), 7);
    // The one copy that has it keeps it the player's own, as a file in its folder.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
}

} // namespace
