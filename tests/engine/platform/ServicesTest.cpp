#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Profile.h"
#include "engine/platform/services/SavedGames.h"
#include "support/EngineTest.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>

namespace {

// Hears every fsync of the process with the path of what is synced, to tell what a power cut would leave.
std::mutex syncLock;
std::function<void(const std::filesystem::path&)> onSync;

} // namespace

extern "C" int fsync(int descriptor) {
    {
        const std::scoped_lock lock(syncLock);
        std::error_code unknown;
        if (onSync)
            onSync(std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), unknown));
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace Testing {
namespace {

class ServicesTest : public EngineTest {
protected:
    // Makes a call whose last argument takes the answer, which must come in the next frame.
    template <class Result, class... Args>
    Result ask(auto call, const Args&... args) {
        std::optional<Result> answer;
        (service<SavedGames>().*call)(args..., [&](Result result) { answer.emplace(result); });
        EXPECT_FALSE(answer);
        step();
        return answer.value();
    }
    std::optional<SavedGame> open(const std::string& name) {
        return ask<std::optional<SavedGame>>(&SavedGames::open, name);
    }
    std::optional<std::string> read(const SavedGame& game) {
        return ask<std::optional<std::string>>(&SavedGames::read, game);
    }
    bool commit(const SavedGame& game, Ticks playedTime, const std::string& data) {
        return ask<bool>(&SavedGames::commit, game, playedTime, "today", data);
    }
};

TEST_F(ServicesTest, TheProfileLastsAcrossRuns) {
    const std::string id = service<Profile>().installId();
    EXPECT_EQ(id.size(), 32u);
    service<Profile>().setName("Wren");
    restart();
    EXPECT_EQ(service<Profile>().installId(), id);
    EXPECT_EQ(service<Profile>().name(), "Wren");

    service<Preferences>().remove("Profile.InstallId");
    EXPECT_NE(service<Profile>().installId(), id);
}

TEST_F(ServicesTest, OfTwoSavesMadeAtOnceTheLongerPlayedStays) {
    const SavedGame unsaved = open("keep").value();
    EXPECT_EQ(unsaved.description, "");
    EXPECT_EQ(read(unsaved), std::nullopt);

    EXPECT_TRUE(commit(unsaved, 1005, "later\ngame"));
    EXPECT_FALSE(commit(unsaved, 1000, "earlier game"));
    const SavedGame saved = open("keep").value();
    EXPECT_EQ(saved.description, "today");
    EXPECT_EQ(read(saved), "later\ngame");
    EXPECT_TRUE(commit(saved, 900, "from a clock that is behind"));
}

TEST_F(ServicesTest, ASavedGameIsItsOwnersAloneAndItsFolderReachesTheDiskAfterIt) {
    const auto folder = app().options().dataFolder / "cloud";
    const auto file = folder / "keep.save";
    std::filesystem::create_directories(folder);
    writeFile(file, "from a version that let everyone read it");
    std::vector<std::string> syncedFolderSaw;
    {
        const std::scoped_lock lock(syncLock);
        onSync = [&](const std::filesystem::path& synced) {
            if (synced == std::filesystem::canonical(folder))
                syncedFolderSaw.push_back(readFile(file));
        };
    }
    EXPECT_TRUE(commit(open("keep").value(), 1, "new game"));
    {
        const std::scoped_lock lock(syncLock);
        onSync = {};
    }
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    ASSERT_EQ(syncedFolderSaw.size(), 1u);
    EXPECT_THAT(syncedFolderSaw[0], testing::EndsWith("new game"));
}

TEST_F(ServicesTest, ASavedGameNameCannotLeaveItsFolder) {
    for (const std::string& name :
         {std::string("../out"), std::string("/tmp/out"), std::string("..\0x", 4), std::string()}) {
        EXPECT_FALSE(open(name));
        EXPECT_FALSE(commit({name}, 1, "data"));
    }
    EXPECT_FALSE(exists(app().options().dataFolder / "out.save"));
}

TEST_F(ServicesTest, AnalyticsGoToAFileThatStopsGrowing) {
    const auto file = app().options().dataFolder / "analytics.jsonl";
    service<Analytics>().record({AnalyticsEvent::Channel::Analytics, "Say", "what", "\"hi\"\n"});
    EXPECT_EQ(readFile(file),
              R"({"time":1799236800,"channel":"analytics","event":"Say","parameter":"what","value":"\"hi\"\n"})"
              "\n");
    for (int i = 0; i < 100; ++i)
        service<Analytics>().record({AnalyticsEvent::Channel::Attribution, std::string(10'000, 'x')});
    EXPECT_LE(file_size(file), Analytics::largestFile);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), Analytics::largestFile);
}

} // namespace
} // namespace Testing
