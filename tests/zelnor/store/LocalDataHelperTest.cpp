/*
 * Checks how LocalDataHelper keeps blocks of game data: requests change them in memory, and saves
 * write them as encrypted JSON to Preferences, an SQLite file. Tests compare memory, through
 * gold(), with what is stored, through storedGold(), to tell whether a save took place. Store
 * registers two purses and one deposit protocol under a saving and a non-saving id. To damage
 * data, a test first calls restart(), since quitting saves, then writes to the file by SQL, and
 * only then opens Preferences and a new Store.
 */
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "zelnor/common/Debugx.h"
#include "zelnor/store/LocalContainerData.h"
#include "zelnor/store/LocalItems.h"
#include "zelnor/system/JsonHelper.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Zelnor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The bytes 0..15 and 0..31.
const Crypto testPair{"AAECAwQFBgcICQoLDA0ODw==", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="};

struct Purse : LocalData {
    static void describe(Fields<Purse>& f) { f("m_gold", &Purse::m_gold)("m_tick", &Purse::m_tick); }

    // A reset gives 0 while a new block starts with 10, so a test can tell the two apart.
    void setDailyReset() override { m_gold = 0; }

    int m_gold = 10;
    // Beyond what a double holds exactly: doubles of this size lie 128 apart, so the final 1 would
    // be lost on the way through one.
    Ticks m_tick = 639'348'336'000'000'001;
};

struct Shelf : LocalContainerData<Purse> {
    // The numbers have a gap, so position and number differ: getDatas().at(1) is the block stored
    // as Shelf_3.
    std::vector<std::string> getDataNames() const override { return {getDataName(1), getDataName(3)}; }
};

// Moves gold from the purse to the bank, and fails afterwards when that overdraws it.
struct Req_Deposit : Req_LocalData {
    using Response = Res_LocalData;
    // The pid picks the protocol: 1 saves after a success, 2 does not, and 99 is registered
    // nowhere.
    explicit Req_Deposit(int gold, int pid = 1) : Req_LocalData(pid), gold(gold) {}

    int gold;
};

struct Deposit : LocalDataProtocol {
    // Both blocks are changed before the result is known, so a failed deposit stays in memory.
    // With 9 in the purse, a deposit of 20 leaves -11 there and answers with error 8.
    void process(const Req_LocalData& request, const Completion& completion) override {
        // The cast holds because Deposit is registered only under ids that the tests use with
        // Req_Deposit.
        const int gold = static_cast<const Req_Deposit&>(request).gold;
        LocalDataHelper::instance()->getData<Purse>("Bank")->m_gold += gold;
        const int left = LocalDataHelper::instance()->getData<Purse>("Purse")->m_gold -= gold;
        completion(std::make_shared<Res_LocalData>(Res_LocalData::createError<Res_LocalData>(left < 0 ? 8 : 0)));
    }
    std::string toTrace(const Req_LocalData&) const override { return "request"; }
    std::string toTrace(const Res_LocalData&) const override { return "response"; }
};

struct Store : LocalDataHelper {
    void initDatas() override {
        LocalDataHelper::initDatas();
        addData<Purse>("Purse");
        addData<Purse>("Bank");
    }
    void initProtocols() override {
        addProtocol<Deposit>(1, true);
        addProtocol<Deposit>(2, false);
    }
    // Collects the texts so that a test can count the boxes.
    void openErrorMsgBox(int, const Args&, const std::string& text) override { boxes.push_back(text); }
    std::int64_t makeMemberUuid() override { return 1; }

    std::vector<std::string> boxes;
};

class LocalDataHelperTest : public Testing::EngineTest {
protected:
    LocalDataHelperTest() { open(); }

    // Each call makes a new Store, which reads what Preferences holds at that moment. Blocks not
    // stored yet are written during initialize(), so stored("Purse") has a value before any
    // request.
    void open(const Crypto& pair = testPair) {
        Logx::setLevel(Logx::eLevel::Error);
        store = make("<Object name='Store'/>")->add<Store>();
        store->initialize(pair.iv, pair.key);
    }
    static std::string stored(const std::string& name) { return service<Preferences>().getString(name); }
    static int storedGold(const std::string& name) {
        // Reads with testPair whatever pair the store was opened with, so it also shows that a
        // block is still encrypted with the old key.
        return JsonHelper::fromJson<Purse>(stored(name), testPair).m_gold;
    }
    int gold(const std::string& name) { return store->getData<Purse>(name)->m_gold; }
    // A second connection that goes past Preferences and sees only what has been committed.
    SqlConnection openFile() const { return SqlConnection(dataFolder() / "prefs.db"); }
    // Makes the file refuse one key, as a full disk might in the middle of a save.
    void refuseToStore(const std::string& name) {
        // RAISE(FAIL) stops the statement but does not undo earlier writes of the transaction, so
        // the rollback has to come from the saving code. The trigger lives in the file until it is
        // dropped, and its fixed name allows one at a time.
        openFile().run(fmt::format(
            "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = '{}' BEGIN SELECT RAISE(FAIL, 'full'); END",
            name));
    }

    Ref<Store> store;
};

TEST_F(LocalDataHelperTest, OpensslDecryptsABlockToItsExactJson) {
    const TempFolder folder;
    folder.write("block", stored("Purse"));
    // The hexadecimal digits are the bytes of testPair; its 32-byte key is what calls for aes-256.
    const std::string command = fmt::format("cd '{}' && openssl enc -d -aes-256-cbc -a -A -in block -out json "
                                            "-iv 000102030405060708090a0b0c0d0e0f "
                                            "-K 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                                            folder.path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(folder.path() / "json"),
              R"({"m_isUsed":false,"m_name":"Purse","m_gold":10,"m_tick":639348336000000001})");
}

TEST_F(LocalDataHelperTest, SavesOnSavingSuccessesPauseQuitAndInDebug) {
    // The purse falls to 9 in memory only; neither the protocol nor onAppPause(false), the return
    // from a pause, stores it.
    store->request(Req_Deposit(1, 2));
    store->onAppPause(false);
    EXPECT_EQ(storedGold("Purse"), 10);

    int error = 0;
    store->request(Req_Deposit(20), [&](const Res_LocalData& response) { error = response.error(); });
    EXPECT_EQ(error, 8);
    EXPECT_THAT(store->boxes, ElementsAre("8"));
    EXPECT_EQ(storedGold("Purse"), 10);

    // The purse goes from -11 back to 9, and the callback already finds 9 on the disk: the save
    // comes before the answer.
    store->request(Req_Deposit(-20), [](const Res_LocalData&) { EXPECT_EQ(storedGold("Purse"), 9); });
    store->request(Req_Deposit(1, 2));
    store->onAppPause(true);
    EXPECT_EQ(storedGold("Purse"), 8);

    Debugx::setActive(true);
    store->request(Req_Deposit(1, 2));
    EXPECT_EQ(storedGold("Purse"), 7);

    // With debug saving off again, the last deposit can reach the disk only through the quit
    // inside restart().
    Debugx::setActive(false);
    store->request(Req_Deposit(1, 2));
    restart();
    open();
    EXPECT_EQ(gold("Purse"), 6);
}

TEST_F(LocalDataHelperTest, ASaveIsOneTransaction) {
    const auto before = openFile().run("SELECT value FROM prefs ORDER BY key");
    // Refusing each block in turn covers both orders of writing: in one of the rounds the other
    // block has been written before the failure, and that write must be undone as well.
    for (const char* name : {"Purse", "Bank"}) {
        refuseToStore(name);
        EXPECT_THROW(store->request(Req_Deposit(1)), std::runtime_error);
        EXPECT_EQ(openFile().run("SELECT value FROM prefs ORDER BY key"), before);
        openFile().run("DROP TRIGGER refuse");
    }
}

TEST_F(LocalDataHelperTest, ADailyResetIsSavedEvenForABlockNobodyRead) {
    // Uses up whatever waits to be saved, so the last save stores Bank only if the reset itself
    // marked it as used.
    store->saveUsedDatas();
    store->setDailyReset();
    store->saveUsedDatas();
    EXPECT_EQ(storedGold("Bank"), 0);
}

TEST_F(LocalDataHelperTest, ABatchAnswersOnceAfterItsLastRequest) {
    std::vector<int> calls;
    const auto note = [&](const Res_LocalData& response) { calls.push_back(response.error()); };
    const auto noteBatch = [&](bool isSuccess, const std::vector<ResponsePtr>& responses) {
        EXPECT_FALSE(isSuccess);
        calls.push_back(static_cast<int>(responses.size()));
    };
    // An empty batch never calls back; otherwise calls would begin with an entry of its own.
    store->request(LocalMultiRequester(), noteBatch);
    // The purse goes 10, 9, -41, 9. The failure in the middle does not stop the third request, but
    // it makes the whole batch unsuccessful. The third has no callback, so it shows only in the
    // batch's count of 3.
    store->request(LocalMultiRequester().add(Req_Deposit(1), note).add(Req_Deposit(50), note).add(Req_Deposit(-50)),
                   noteBatch);
    // A request without a protocol is reported as a failure and its callback is not run.
    store->request(Req_Deposit(1, 99), note);
    EXPECT_THAT(calls, ElementsAre(0, 8, 3));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Failed find protocol Req_Deposit")));
}

TEST_F(LocalDataHelperTest, ADamagedBlockIsKeptAsItWasStoredAndStartsAnewOnce) {
    const std::string purse = R"({"m_isUsed":false,"m_name":"Purse","m_gold":10,"m_tick":1})";
    // The character before the padding stands for a multiple of four, so the next one differs in an unused bit.
    std::string noncanonical = stored("Purse");
    noncanonical[noncanonical.find('=') - 1] += 1;
    // As the file holds them, so that a value of any type comes back from the disk.
    const std::vector<std::pair<std::string, SqlValue>> damaged = {
        {"?", "rubbish"},
        {"?", testPair.encode("{\"m_gold\":")},
        {"?", stored("Bank")},
        {"?", std::int64_t{7}},
        {"?", 0.5},
        {"?", SqlValue()},
        {"CAST(? AS BLOB)", "\1\xff"},
        {"?", ""},
        {"?", testPair.encode("[" + purse + "]")},
        {"?", testPair.encode(R"({"m_isUsed":false,"m_name":"Purse","m_gold":"ten"})")},
        // A key with a byte that is not UTF-8: as U+FFFD, a key that no build writes, which a reader would pass over.
        {"?", testPair.encode(std::string(purse).insert(1, "\"m_\xff\":1,"))},
        // The same bytes as the block's, but not as Base64 is written.
        {"?", noncanonical},
        {"?", stored("Purse").insert(8, "\n")},
        {"?", testPair.encode(std::string(1'000'000, '['))},
        {"?", std::string(8'000'000, 'A')}};
    const auto bytesOf = [&](const std::string& key) {
        // The cast and quote() turn a value into printable hexadecimal, so bytes that are not
        // UTF-8 can be compared too. A missing key leaves no row, and at(0) throws.
        return openFile().run("SELECT quote(CAST(value AS BLOB)) FROM prefs WHERE key = ?", {key}).at(0).at(0);
    };
    int number = 0;
    for (const auto& [sql, value] : damaged) {
        // Saves one more gold in the healthy Bank each round, which shows that damage to Purse
        // does not touch it: after round 3 Bank holds 13 while Purse is back at 10.
        store->request(Req_Deposit(1));
        // Has to come before the SQL, or the save on quitting would write over the damaged value.
        restart();
        openFile().run(fmt::format("INSERT OR REPLACE INTO prefs(key, value) VALUES('Purse', {})", sql), {value});
        const SqlValue bytes = bytesOf("Purse");
        // Opened again because the value was changed behind Preferences' back.
        ASSERT_EQ(service<Preferences>().open(dataFolder()), std::nullopt);
        open();
        EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Purse")));
        // The number rises with every damaged block, so earlier copies are not overwritten. The
        // increment here is also what the check of Bank below relies on.
        EXPECT_EQ(bytesOf(fmt::format("Purse.damaged-{}", ++number)), bytes) << number;
        EXPECT_EQ(storedGold("Purse"), 10);
        EXPECT_EQ(gold("Bank"), 10 + number);
        EXPECT_THAT(store->resetDatas(), ElementsAre("Purse"));
        // Without this the list would carry over into the next round.
        store->forgetResetDatas();
    }
}

// The player may not have read of it yet when the game ends, killed or not.
TEST_F(LocalDataHelperTest, TheBlocksThatStartedAnewAreKeptOnTheDiskUntilForgotten) {
    const auto spoil = [&](const std::string& name) {
        restart();
        openFile().run("UPDATE prefs SET value = 'rubbish' WHERE key = ?", {name});
    };
    spoil("Purse");
    // An open database must not cross a fork.
    service<Preferences>() = {};
    // The child starts a store on the spoiled block and is killed at once. No destructor and no
    // save on quitting runs, so only what open() itself wrote can be left on the disk.
    const pid_t killed = fork();
    if (killed == 0) {
        try {
            (void)service<Preferences>().open(dataFolder());
            open();
        } catch (...) {
            // Leaves without the parent's exit handlers, and with a status that the check for
            // SIGKILL rejects.
            _exit(1);
        }
        raise(SIGKILL);
    }
    int status = 0;
    // The child must be gone before the file is written again. If fork() failed, status stays 0
    // and the check below fails.
    waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    spoil("Bank");
    // The first start adds Bank to the Purse noted by the killed run; the second finds no new
    // damage, so its list can only come from the disk.
    for (int start = 0; start < 2; ++start) {
        ASSERT_EQ(service<Preferences>().open(dataFolder()), std::nullopt);
        open();
        EXPECT_THAT(store->resetDatas(), ElementsAre("Purse", "Bank")) << start;
        restart();
    }
    takeFailures();
    open();
    store->forgetResetDatas();
    // Checks that the forgetting was stored as well, not just done in memory.
    restart();
    open();
    EXPECT_THAT(store->resetDatas(), testing::IsEmpty());
}

TEST_F(LocalDataHelperTest, ABadKeyPairOverwritesNothing) {
    store->request(Req_Deposit(3));
    restart();
    // If the pair were taken for a good one, every block would look damaged and start anew with
    // 10; throwing first leaves the saved 7.
    EXPECT_THROW(open({testPair.iv, "c2hvcnQ="}), std::runtime_error);
    takeFailures();
    EXPECT_EQ(storedGold("Purse"), 7);
}

TEST_F(LocalDataHelperTest, ACloudSaveRestoresEveryBlockOrNone) {
    store->request(Req_Deposit(3));
    const std::string cloud = store->getCloudData(testPair.iv, testPair.key, true);
    const std::string plain = store->getCloudData("", "");
    // Makes the present state differ from the saves: they hold 7 and 13, memory and disk now 4 and
    // 16.
    store->request(Req_Deposit(3));

    // Changes the last match only, and throws if there is none, so a text cannot pass through
    // unspoiled.
    const auto spoiled = [&](std::string_view from, std::string_view to) {
        return std::string(plain).replace(plain.rfind(from), from.size(), to);
    };
    for (const std::string& text : {std::string(), std::string("{}"), std::string("[]"), cloud, plain.substr(0, 90),
                                    spoiled(R"("key":"Bank")", R"("key":"Language")"), spoiled("Bank", "Language"),
                                    spoiled(":13", ":[]"), std::string(1'000'000, '[')})
        EXPECT_FALSE(store->setCloudData(text, "", "")) << text;
    std::string noncanonical = cloud;
    noncanonical[noncanonical.find_last_not_of('=')] += 1;
    for (const std::string& text : {noncanonical, testPair.encode(spoiled("m_tick", "m_\xff"))})
        EXPECT_FALSE(store->setCloudData(text, testPair.iv, testPair.key)) << text;
    // Here the text is good and the disk fails in the middle; the answer is false rather than an
    // exception, and both memory and file keep the purse at 4.
    refuseToStore("Bank");
    EXPECT_FALSE(store->setCloudData(plain, "", ""));
    openFile().run("DROP TRIGGER refuse");
    EXPECT_EQ(storedGold("Purse"), 4);
    EXPECT_EQ(gold("Purse"), 4);

    EXPECT_TRUE(store->setCloudData(cloud, testPair.iv, testPair.key));
    EXPECT_EQ(gold("Purse"), 7);
    EXPECT_EQ(storedGold("Bank"), 13);

    store->initialize("", "");
    // The blocks on the disk were written with testPair, so the failures reported while starting
    // with another pair are expected.
    takeFailures();
    EXPECT_TRUE(store->setCloudData(plain, "", ""));
    EXPECT_THAT(stored("Bank"), HasSubstr("\"m_gold\":13"));
}

TEST_F(LocalDataHelperTest, SubBlocksAreBlocksOfTheirOwn) {
    store->getData<Shelf>("Shelf")->getDatas().at(1)->m_gold = 5;
    restart();
    open();
    EXPECT_EQ(storedGold("Shelf_3"), 5);
    EXPECT_EQ(store->getData<Shelf>("Shelf")->addData(1)->m_gold, 10);
}

} // namespace

} // namespace Zelnor
