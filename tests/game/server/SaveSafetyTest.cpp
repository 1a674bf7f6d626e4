/*
 * Lets a forked child buy, draw and claim without pause, kills it at a random moment, and checks
 * that what it saved matches the number of answers it had counted. The count sits in memory shared
 * by both processes. The store is saved and closed before the fork, then opened again on both
 * sides through loadFromDisk. A second test makes a save fail by limiting the file size, then
 * checks that the old save still loads and that a later one catches up.
 */
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "game/server/ProtocolTest.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/settings/AppSettings.h"
#include "game/table/lobby/ShopTables.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace Game {
namespace {

using testing::HasSubstr;

// A player who buys 500 gold for 20 gems, draws for gold and claims a gem a day, on the real store.
class SaveSafetyTest : public ProtocolTest {
protected:
    static constexpr int fortune = 100'000'000;
    // Must stay below the 20 gems a purchase costs, because the number of purchases is worked out
    // from the gems by rounding up.
    static constexpr int claimDays = 19;

    SaveSafetyTest() {
        useTable("GoldShop", {"1 1 20 3 500 0 0"});
        std::vector<std::string> days;
        for (int day = 1; day <= claimDays; ++day)
            days.push_back(fmt::format("{0} {0} {1} 1 {2}", day, Server::getCurrency(eCurrency::Gem)->id(), day + 1));
        useTable("Attendance", days);
        startRich();
    }

    static LocalAttendance& attendance() { return *block<LocalAttendanceData>().attendance(); }
    static void buyGold() { ask(Req_BuyCurrencyShopItem{.shopType = eShop::Gold, .shopId = 1}); }

    static void startRich() {
        hold(eCurrency::Gem, fortune);
        hold(eCurrency::Gold, fortune);
        *block<LocalItemData>().items() = {};
        attendance() = {};
        // Saved here because the child and the later checks start from the disk, not from this
        // memory.
        front().saveUsedDatas();
    }

    void loadFromDisk() {
        EXPECT_EQ(service<Preferences>().open(dataFolder()), std::nullopt);
        const Crypto& pair = AESSettings::instance()->localData;
        front().initialize(pair.iv, pair.key);
    }

    // Counts the answers from 0 until the process is killed.
    [[noreturn]] void playForEver(std::atomic<int>& answers) try {
        // SIGALRM ends a child that the parent failed to kill, so it can't loop for ever.
        alarm(60);
        loadFromDisk();
        // Set after loading: the parent leaves -1 here, so even a wait for 0 answers lasts until
        // the child is ready to play.
        answers = 0;
        for (int day = 1;; ++day) {
            buyGold();
            ++answers;
            ask(Req_DrawEquipmentItem{.drawType = eEquipmentItemDrawType::Normal,
                                      .drawCount = eEquipmentItemDrawCount{1}});
            ++answers;
            if (day <= claimDays) {
                passDays(1);
                attendance().checkDailyReset();
                ask(Req_ReceiveAttendanceReward{});
                ++answers;
            }
        }
    } catch (...) {
        answers = 0;
        // Leaves without the exit handlers inherited from the test process; the parent notices
        // that the child wasn't killed.
        _exit(1);
    }
};

TEST_F(SaveSafetyTest, AKillAtAnyMomentKeepsEveryAnswerAndNeverPartsPriceFromGoods) {
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& answers = *new (shared) std::atomic<int>;
    const int drawPrice = tableOf<ShopSettingTable>().getEquipmentDrawPrice(eEquipmentItemDrawType::Normal, 1);
    // The fixed seed repeats the same waits in each run, though the exact moment of a kill still
    // depends on timing.
    Random random(13);
    std::int64_t allClaims = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        startRich();
        answers = -1;
        // An open database must not cross a fork.
        service<Preferences>() = {};
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0)
            playForEver(answers);
        const int fewest = random.range(0, 30);
        int status = 0;
        while (answers < fewest) {
            // With WNOHANG, 0 means that the child is still running.
            ASSERT_EQ(waitpid(player, &status, WNOHANG), 0) << "the player ended by itself";
            usleep(100);
        }
        // Up to about 3 ms more, so that kills land at different points within a request.
        usleep(random.range(0, 3000));
        kill(player, SIGKILL);
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        loadFromDisk();
        std::int64_t draws = 0;
        for (const LocalItemPtr& item : *block<LocalItemData>().items())
            draws += item->count();
        const int claims = attendance().lastReceiveDay();
        // Rounding up removes the claimed gems: 3 purchases and 5 claims leave 55 gems missing,
        // and (55 + 19) / 20 is 3.
        const std::int64_t buys = (fortune - held(eCurrency::Gem) + 19) / 20;
        EXPECT_EQ(held(eCurrency::Gem), fortune - 20 * buys + claims);
        EXPECT_EQ(held(eCurrency::Gold), fortune + 500 * buys - drawPrice * draws);
        // The request under way may have been saved already.
        EXPECT_THAT(buys + draws + claims - answers, testing::AnyOf(0, 1));
        allClaims += claims;
    }
    // Guards against kills so early that claims are hardly tested.
    EXPECT_GT(allClaims, 200);
    munmap(shared, sizeof(int));
}

TEST_F(SaveSafetyTest, ASaveThatCannotBeWrittenIsReportedAndLeavesTheOldOneWhole) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto buyWithoutRoom = [&] {
        // By default this signal would end the process at the limit; ignored, it lets the write
        // fail with an error instead.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // Room for only a part of the transaction.
        const rlimit full{std::filesystem::file_size(dataFolder() / "prefs.db-wal") + 1000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        logExceptions(buyGold);
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        EXPECT_THAT(takeFailures(), testing::ElementsAre(HasSubstr("The game could not be saved")));
    };
    const auto wealth = [] { return std::pair(held(eCurrency::Gem) - fortune, held(eCurrency::Gold) - fortune); };

    buyWithoutRoom();
    loadFromDisk();
    EXPECT_THAT(wealth(), testing::Pair(0, 0));

    // Once there is room again, the next save makes up for it.
    buyGold();
    buyWithoutRoom();
    buyGold();
    loadFromDisk();
    // Three purchases: the one that failed to save stayed in memory and was written with the next.
    EXPECT_THAT(wealth(), testing::Pair(-60, 1500));
}

} // namespace
} // namespace Game
