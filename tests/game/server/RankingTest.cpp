/*
 * Checks the weekly ranking that clients share through a database, which holds this week's list,
 * last week's list, a reset time and a counter. Once the reset time has passed, a client that
 * reads the list or starts up rotates it: it stores a new reset time, copies the entries to last
 * week's list, empties this week's and raises the counter. Tests that interrupt the rotation
 * depend on that order. Answers come through callbacks, so the fixture's helpers step the app
 * until one has arrived. The later fixtures run on the system's clock, against both SQLite and
 * Redis.
 */
#include "engine/platform/Sqlite.h"
#include "engine/platform/database/RedisBackend.h"
#include "engine/platform/database/SqliteBackend.h"
#include "engine/platform/services/Profile.h"
#include "game/platform/GameSocialHelper.h"
#include "game/server/ServerTest.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/ranking/GameFireBaseDataBaseHelper.h"
#include "support/RedisServer.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"

#include <thread>

namespace Game {
namespace {

using testing::IsEmpty;
using Ranking = GameFireBaseDataBaseHelper;
using TimeStamp = FirebaseDatabaseTimeStamp;
using Points = std::vector<std::pair<std::string, int>>;

// The part before the slash is the key of a document and the rest a member in it: the list lies
// under thisweek as {"rank":[...]}.
constexpr const char* thisWeek = "thisweek/rank";
constexpr const char* lastWeek = "lastweek/rank";

FirebaseRankData entryOf(std::string uuid, int point) {
    FirebaseRankData entry;
    entry.setUuid(std::move(uuid));
    entry.setPoint(point);
    return entry;
}

DatabaseValue listOf(const Points& points) {
    FirebaseRankDatas list;
    for (const auto& [uuid, point] : points)
        list.add(entryOf(uuid, point));
    return list.makeServerDatas();
}

// Keeps the order of the list, so comparing with it also checks where an entry was put.
Points pointsOf(const FirebaseRankDatas& list) {
    Points points;
    for (const auto& entry : list.e_datas())
        points.emplace_back(entry->uuid(), entry->point());
    return points;
}

// A connection of the test's own, to arrange and inspect the ranking.
class RankingFixture : public ServerTest {
protected:
    void limitPlacesTo(int count) {
        using enum GameSettingRow::eType;
        // Sets the number of places together with a cool time of 60 seconds, which the test of the
        // kept list passes by going 61 seconds ahead.
        useTable("GameSetting", {fmt::format("{} {}", toInt(MaxDisplayRank), count),
                                 fmt::format("{} 60", toInt(ThisWeekRankRequestCoolTime))});
    }

    // By the real clock, which is what the database's threads run on.
    void waitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                fail("the database does not answer");
            // Callbacks are delivered while the app steps, so merely sleeping here would wait for
            // an answer that never gets through.
            app().step(0.001f);
            std::this_thread::yield();
        }
    }
    // The first argument of the callback that `call` is given.
    template <class T>
    T answerOf(auto call) {
        // The callback writes into this local variable, so the function must not return before the
        // answer is there. Further arguments of the callback are dropped, which lets one helper
        // serve callbacks of different lengths.
        std::optional<T> answer;
        call([&](const auto& value, const auto&...) { answer = value; });
        waitFor([&] { return answer.has_value(); });
        return *answer;
    }

    DatabaseValue read(const std::string& path) {
        return answerOf<DatabaseResult>([&](auto keep) { m_database->read(path, keep); }).value;
    }
    // Waits for the answer although the result is not used, so that the next statement finds the
    // value stored.
    void write(const std::string& path, const DatabaseValue& value) {
        answerOf<DatabaseResult>([&](auto keep) { m_database->write(path, value, keep); });
    }
    Points stored(const std::string& path) { return pointsOf(FirebaseRankDatas(read(path))); }

    std::filesystem::path file() const { return dataFolder() / "ranking.db"; }

    static Ranking& ranking() { return Ranking::instance(); }
    // A null list means that reading or rotating failed, while an empty list is a week without
    // entries. The other two arguments of the callback are left in resetTime and
    // isThisWeekUnreadable. The inner callback copies keep, because the outer function has
    // returned by the time it is called.
    RankingWeek::List getData(bool isImmediately = true) {
        return answerOf<RankingWeek::List>([&](auto keep) {
            ranking().getData(isImmediately, [&, keep](const RankingWeek::List& list, Ticks time, bool isUnreadable) {
                resetTime = DateTime(time);
                isThisWeekUnreadable = isUnreadable;
                keep(list);
            });
        });
    }
    bool regist(int point) {
        return answerOf<bool>([&](auto keep) { ranking().registRank(entryOf(me, point), true, keep); });
    }
    bool claim(const std::string& uuid) {
        return answerOf<bool>([&](auto keep) { ranking().receiveReward(uuid, keep); });
    }
    // Place and points as the client remembers them, which is not necessarily what the list holds.
    // Both are 0 when no rank is known.
    static std::pair<int, int> myRank() {
        return {PrefsHelper::getInt(PrefsKey::MyRanking), PrefsHelper::getInt(PrefsKey::MyRankingPoint)};
    }

    // Opened by the derived fixtures, since each chooses its own address.
    std::optional<RealtimeDatabase> m_database;
    const std::string me = service<Profile>().installId();
    DateTime resetTime;
    bool isThisWeekUnreadable = false;
};

class RankingTest : public RankingFixture {
protected:
    RankingTest() {
        limitPlacesTo(3);
        m_database.emplace(DatabaseAddress{file()});
        start();
    }

    // Long enough for whatever start-up does by itself.
    void start() {
        ranking().initialize();
        step(30);
    }

    static int myPoint() { return block<LocalRankingData>().point(); }

    // The player has 50 points in a week that is over.
    void playAWeek() {
        // Leaves the week over but not yet rotated: the player's entry is still in this week's
        // list, and "old" is still in last week's. The next getData() or start() finds the reset
        // time passed.
        write(lastWeek, listOf({{"old", 1}}));
        block<LocalRankingData>().setPoint(50);
        regist(50);
        passDays(7);
    }
    void failWritesOf(std::string_view key) {
        // Reads still work, and so does a plain UPDATE, which fires neither trigger. The trigger
        // names are fixed, so a database can refuse the writes of one key at a time, and a test
        // can drop them by name.
        SqlConnection connection(file());
        for (const auto& [event, row] : {std::pair("INSERT", "new"), {"DELETE", "old"}})
            connection.run(fmt::format("CREATE TRIGGER no{0} BEFORE {0} ON documents WHEN {1}.key = '{2}' "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                       event, row, key));
    }
};

TEST(RankDatasTest, WhatPeersWroteIsSkippedOrDefaultedAndTiesKeepTheirOrder) {
    const FirebaseRankDatas list(DatabaseValue::fromJson(
        R"([{"uu":"a","po":50}, 7, "text", [1], {"uu":"b","un":{"x":1},"po":99999999999,"rv":5}, {"uu":"c","po":"50"}, {"uu":"d","po":[]}])"));
    // The three elements that are not objects are skipped. The points of b are cut to the largest
    // int, the text "50" counts as 50 and the array of d as 0. Both a and c have 50 and stay in
    // the order of the list, which puts c third.
    EXPECT_EQ(pointsOf(list.sort()), (Points{{"b", std::numeric_limits<int>::max()}, {"a", 50}, {"c", 50}, {"d", 0}}));
    EXPECT_EQ(list.findData("c")->rank, 3);
    // What cannot be taken over is written in the game's own form: the object given as a name
    // becomes an empty text, and an rv of 5 becomes 1.
    EXPECT_EQ(list.findData("b")->makeServerData().toJson(), R"({"uu":"b","un":"","cc":"","po":2147483647,"rv":1})");
    EXPECT_TRUE(FirebaseRankDatas(DatabaseValue("no list")).isEmpty());
}

TEST_F(RankingTest, ThePlayerIsPublishedByInstallIdAndProfileName) {
    Object::create("Social")->add<GameSocialHelper>()->initialize();
    const FirebaseRankData entry = ranking().createMyRankData(5);
    EXPECT_EQ(entry.uuid(), me);
    EXPECT_EQ(entry.userName(), GameSocialHelper::getInstance()->getName());
}

// With three places, 250 pushes out b, the lowest with 150, and comes second behind 300. A point
// of 150 does not beat the lowest, so the list stays as it is and the rank is an estimate: 4, or 6
// for 100 points. When the two lowest are tied, the same 100 gives 4. A player already listed
// keeps the better result, so 120 after 150 changes nothing, and 400 after 200 replaces the old
// entry.
TEST_F(RankingTest, APointTakesThePlaceItHasEarnedOrGetsAnEstimate) {
    const Points full{{"a", 300}, {"b", 150}, {"c", 200}};
    const Points tied{{"a", 300}, {"b", 150}, {"c", 150}};
    const struct {
        Points before;
        int point;
        Points after;
        std::pair<int, int> rank;
    } cases[] = {
        {{}, 10, {{me, 10}}, {1, 10}},
        {full, 250, {{"a", 300}, {"c", 200}, {me, 250}}, {2, 250}},
        {full, 150, full, {4, 150}},
        {full, 100, full, {6, 100}},
        {tied, 100, tied, {4, 100}},
        {{{"a", 300}, {me, 150}}, 120, {{"a", 300}, {me, 150}}, {2, 150}},
        {{{me, 200}, {"a", 300}, {"b", 150}}, 400, {{"a", 300}, {"b", 150}, {me, 400}}, {1, 400}},
    };
    for (const auto& [before, point, after, rank] : cases) {
        write(thisWeek, listOf(before));
        EXPECT_TRUE(regist(point));
        EXPECT_EQ(stored(thisWeek), after);
        EXPECT_EQ(myRank(), rank);
    }
    // Lists with no place or a single one have no two entries to estimate from. The rank is then
    // simply the one after the list, 1 or 2.
    for (const Points& few : {Points{}, Points{{"a", 300}}}) {
        limitPlacesTo(static_cast<int>(few.size()));
        start();
        write(thisWeek, listOf(few));
        regist(5);
        EXPECT_EQ(myRank().first, std::ssize(few) + 1);
    }
}

TEST_F(RankingTest, ARewardIsGrantedOnlyToTheCallThatMarkedIt) {
    write(lastWeek, listOf({{me, 10}, {"a", 5}}));
    EXPECT_TRUE(claim(me));
    EXPECT_FALSE(claim(me));
    EXPECT_FALSE(claim("stranger"));
    // The entry of "a" is still unmarked, but the mark can no longer be stored. A reward given
    // without it could be claimed again.
    failWritesOf("lastweek");
    EXPECT_FALSE(claim("a"));
}

TEST_F(RankingTest, AFailedRegistrationLeavesTheRankAsItWas) {
    regist(10);
    failWritesOf("thisweek");
    // The remembered rank may change only once the list has been written, so it still shows the 10
    // points.
    EXPECT_FALSE(regist(20));
    EXPECT_EQ(myRank(), std::pair(1, 10));
}

TEST_F(RankingTest, AListWithEntriesIsKeptForTheCoolTime) {
    // An empty list is not kept, so the entry written next is seen at once. The list with one
    // entry is kept, and the second entry stays hidden until 61 seconds have passed. Passing true
    // goes past the kept list.
    EXPECT_TRUE(getData(false)->isEmpty());
    write(thisWeek, listOf({{"a", 1}}));
    EXPECT_EQ(getData(false)->dataCount(), 1);
    write(thisWeek, listOf({{"a", 1}, {"b", 2}}));
    EXPECT_EQ(getData(false)->dataCount(), 1);
    goTo(DateTime::now().addSeconds(61));
    EXPECT_EQ(getData(false)->dataCount(), 2);
    write(thisWeek, {});
    EXPECT_TRUE(getData(true)->isEmpty());
}

TEST_F(RankingTest, APassedWeekRotatesOnce) {
    playAWeek();
    // The second pass must find everything as the first left it. Another rotation would raise the
    // counter to 2 and put the now empty list over last week's.
    for (int fetch = 0; fetch < 2; ++fetch) {
        EXPECT_TRUE(getData()->isEmpty());
        EXPECT_EQ(resetTime.secondsSince(DateTime(2027, 1, 18)), 0);
        EXPECT_EQ(pointsOf(*answerOf<RankingWeek::List>([](auto keep) { ranking().getLastWeekRank(keep); })),
                  (Points{{me, 50}}));
        EXPECT_EQ(read("counter"), 1);
        EXPECT_EQ(myRank(), std::pair(0, 0));
        EXPECT_EQ(myPoint(), 0);
    }
}

// A file answers every request in the next frame, so each gap sets one order of the two reads' requests.
TEST_F(RankingTest, TwoReadsOfTheListAtTheWeeksEndRotateItOnce) {
    for (int gap = 0; gap < 12; ++gap) {
        // Each pass plays and rotates a week of its own, so the counter goes back to 0 to have 1
        // as the expected value throughout.
        write("counter", 0);
        playAWeek();
        int answered = 0;
        const auto count = [&](const RankingWeek::List& list, Ticks, bool) {
            EXPECT_TRUE(list && list->isEmpty()) << gap;
            ++answered;
        };
        // Two reads that both find the week over: one of them rotates, and the other must still
        // answer with the new, empty list instead of the old one or a failure.
        ranking().getData(true, count);
        step(gap);
        ranking().getData(true, count);
        step(30);
        EXPECT_EQ(answered, 2) << gap;
        EXPECT_EQ(read("counter").toInteger(), 1) << gap;
        EXPECT_EQ(stored(lastWeek), (Points{{me, 50}})) << gap;
    }
}

TEST_F(RankingTest, StartUpRotatesSoThatTheNewWeeksPointsAreKept) {
    playAWeek();
    restartServer();
    start();
    EXPECT_EQ(myPoint(), 0);
    // These points belong to the new week. Had the rotation been left to getData() below, it would
    // have cleared them along with the old 50.
    block<LocalRankingData>().setPoint(7);
    getData();
    EXPECT_EQ(myPoint(), 7);
    EXPECT_EQ(stored(lastWeek), (Points{{me, 50}}));
}

TEST_F(RankingTest, TheNextResetIsAheadInEveryTimeZoneAndNoWeekEndsTwice) {
    const Ticks hour = 3600 * ticksPerSecond;
    const DateTime monday(2027, 1, 11);
    const struct {
        int utcHour;
        int zone;
    } cases[] = {{1, 0}, {16, 9}, {2, -8}};
    // The three clocks show Monday 01:00, Tuesday 01:00 and Sunday 18:00 in local time. The reset
    // is due at local midnight of the Monday after, stored in UTC: 18 January 00:00, 17 January
    // 15:00 and 18 January 08:00. In the last zone the coming local midnight, 11 January 08:00
    // UTC, is passed over, for the week of that Monday has just ended.
    for (const auto [utcHour, zone] : cases) {
        service<Clock>().useVirtualWallClock(monday.ticks() + utcHour * hour, zone * hour);
        write("resettime", monday.unixMilliseconds());
        getData();
        EXPECT_EQ(read("resettime"), DateTime(monday.addDays(7).ticks() - zone * hour).unixMilliseconds()) << zone;
    }
    service<Clock>().useVirtualWallClock(monday.ticks() + 16 * hour, 9 * hour);
    const TimeStamp now(DateTime::utcNow().unixMilliseconds());
    EXPECT_GT(RankingWeek::calcRealServerResetTimeStamp(now), now.serverTimeStamp());
}

TEST_F(RankingTest, WhoeverRegistersDuringTheRotationIsInLastWeeksList) {
    playAWeek();
    const DatabaseValue passed = read("resettime");
    ranking().getData(true, [](const auto&, Ticks, bool) {});
    // The loop needs no body, since each read() steps the app and so moves the rotation along. It
    // ends when the new reset time is stored, at which point the entries have not been moved yet.
    while (read("resettime") == passed) {
    }
    ranking().registRank(entryOf("late", 9), false, {});
    step(30);
    EXPECT_EQ(stored(lastWeek), (Points{{me, 50}, {"late", 9}}));
    EXPECT_THAT(stored(thisWeek), IsEmpty());
}

// A document that cannot be read, or cannot be written.
class RankingFailureTest : public RankingTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {};

// A last week's list that cannot be read gives way at the week's end (PeerRankingTest).
INSTANTIATE_TEST_SUITE_P(Documents, RankingFailureTest,
                         testing::Values(std::tuple("servertime", false), std::tuple("servertime", true),
                                         std::tuple("resettime", false), std::tuple("resettime", true),
                                         std::tuple("thisweek", false), std::tuple("thisweek", true),
                                         std::tuple("lastweek", false), std::tuple("counter", false),
                                         std::tuple("counter", true)));

TEST_P(RankingFailureTest, NothingIsDestroyed) {
    const auto& [key, isUnreadable] = GetParam();
    // Read once before the week ends, so that the client has already met the counter at 4. A
    // counter it does not know could pass for a new week and clear the player's points.
    write("counter", 4);
    getData();
    playAWeek();
    SqlConnection connection(file());
    // The leading question mark makes the stored text unreadable and is easily taken off again, so
    // that the values can be compared afterwards.
    if (isUnreadable)
        connection.run("UPDATE documents SET value = '?' || value WHERE key = ?", {key});
    else
        failWritesOf(key);

    EXPECT_FALSE(getData());
    EXPECT_EQ(resetTime, DateTime());
    // Start-up tries the rotation too, while the failure is still in place, and must not destroy
    // anything either.
    start();
    connection.run("UPDATE documents SET value = substr(value, 2) WHERE value LIKE '?%'");
    EXPECT_EQ(read("counter"), 4);
    EXPECT_EQ(myPoint(), 50);
    EXPECT_EQ(myRank(), std::pair(1, 50));
    const Points mine{{me, 50}};
    // The counter is the last step, so when it fails the entries have already reached last week's
    // list. In the other cases this week's list still has them.
    EXPECT_EQ(stored(key == "counter" ? lastWeek : thisWeek), mine);
    // The copy is made before this week's list is emptied. If the emptying fails, the entry stands
    // in both lists, which loses nothing; otherwise the old list is still there.
    EXPECT_THAT(stored(lastWeek), testing::AnyOf(Points{{"old", 1}}, mine));
}

// A step after the claim fails, and then the game is closed.
class RankingResumeTest : public RankingTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Documents, RankingResumeTest, testing::Values("lastweek", "thisweek", "counter"));

TEST_P(RankingResumeTest, TheClientThatClaimedTheWeekFinishesItsRotation) {
    playAWeek();
    failWritesOf(GetParam());
    EXPECT_FALSE(getData());
    // The failed attempt has already stored the new reset time, so to other clients the week looks
    // begun. Finishing must go on from there without moving the time once more, as is checked
    // below.
    const DatabaseValue opened = read("resettime");
    SqlConnection connection(file());
    connection.run("DROP TRIGGER noINSERT");
    connection.run("DROP TRIGGER noDELETE");

    restartServer();
    start();
    EXPECT_EQ(read("counter"), 1);
    EXPECT_EQ(read("resettime"), opened);
    EXPECT_EQ(stored(lastWeek), (Points{{me, 50}}));
    EXPECT_THAT(stored(thisWeek), IsEmpty());
    EXPECT_EQ(myPoint(), 0);
    getData();
    EXPECT_EQ(read("counter"), 1) << "once only";
}

class SharedRankingTest : public RankingFixture, public testing::WithParamInterface<std::string_view> {
protected:
    // The ranking works on the connection of its own client, so database has to be declared first:
    // it is constructed before ranking and destroyed after it.
    struct Client {
        FirebaseDatabaseHelper database;
        Ranking ranking{database};
    };

    SharedRankingTest() {
        // Eight clients with ten entries each and the early one make 81, so with 100 places no
        // entry is evicted and each one must be found at the end.
        limitPlacesTo(100);
        const DatabaseAddress address = GetParam() == "Redis" ? m_server.emplace().address() : DatabaseAddress{file()};
        // On the system's clock a file, too, is served by a thread for each client.
        service<Clock>() = Clock();
        m_database.emplace(address);
        for (Client& client : clients)
            client.database.open(address);
    }

    // Declared before the clients, so that they are destroyed while the server still exists. It is
    // started for the Redis parameter only.
    std::optional<Testing::RedisServer> m_server;
    std::array<Client, 8> clients;
};

INSTANTIATE_TEST_SUITE_P(Backends, SharedRankingTest, testing::Values("Sqlite", "Redis"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(SharedRankingTest, EightClientsRotateOnceAndLoseNoEntry) {
    write("counter", 4);
    // One millisecond after the epoch is long past, so the first clients to read find the week
    // over and compete for the rotation.
    write("resettime", 1);
    write(thisWeek, listOf({{"early", 1}}));
    Points expected{{"early", 1}};
    int pending = 0;
    const auto done = [&](const auto& outcome, const auto&...) {
        EXPECT_TRUE(outcome);
        --pending;
    };
    // Each registers in turn, so that entries keep arriving throughout the rotation.
    std::function<void(Client&, int)> regist = [&](Client& client, int point) {
        ++pending;
        expected.emplace_back(fmt::format("{}-{}", client.ranking.myUuid(), point), point);
        client.ranking.registRank(entryOf(expected.back().first, point), false, [&, point](bool isSuccess) {
            if (point < 10)
                regist(client, point + 1);
            // The next registration has been counted by now, so pending cannot reach 0 while this
            // client still has points to add.
            done(isSuccess);
        });
    };
    for (Client& client : clients) {
        // The position in the array serves as the name, which keeps the uuids of the clients
        // apart.
        client.ranking.join(fmt::format("client{}", &client - clients.data()));
        ++pending;
        client.ranking.getData(true, done);
        regist(client, 1);
    }
    waitFor([&] { return pending == 0 && read("counter") != 4; });
    // By now a second rotation would have shown itself.
    for (Client& client : clients)
        answerOf<RankingWeek::List>([&](auto keep) { client.ranking.getData(true, keep); });

    EXPECT_EQ(read("counter"), 5);
    // Whether an entry lands in last week's list or in this week's depends on timing, so both are
    // put together. Comparing them as a whole finds a lost entry as well as one that was written
    // twice. Only the early one is certain to belong to the week that ended.
    Points all = stored(lastWeek);
    EXPECT_THAT(all, testing::Contains(expected.front()));
    std::ranges::copy(stored(thisWeek), std::back_inserter(all));
    EXPECT_THAT(all, testing::UnorderedElementsAreArray(expected));
}

// Lists that other players have written by hand, on the system's clock.
class PeerRankingTest : public RankingFixture, public testing::WithParamInterface<std::string_view> {
protected:
    PeerRankingTest() {
        const DatabaseAddress address = GetParam() == "Redis" ? m_server.emplace().address() : DatabaseAddress{file()};
        service<Clock>() = Clock();
        m_database.emplace(address);
        // A second way into the database that handles plain text, so that tests can store what the
        // game would not write and compare results character by character.
        if (m_server)
            m_backend = std::make_unique<RedisBackend>(address);
        else
            m_backend = std::make_unique<SqliteBackend>(address.file);
        FirebaseDatabaseHelper::instance().open(address);
        limitPlacesTo(4);
        ranking().join(me);
        // Each of start-up's requests is made as the one before is answered. Once all are, no late look at the
        // counter starts a new week for the player that a test has not arranged.
        waitFor([] { return !FirebaseDatabaseHelper::instance().isAwaitingThread(); });
    }

    void store(const std::string& key, const std::string& text) {
        // The old content is ignored, which makes the update a plain overwrite.
        m_backend->update(
            key, [&](const auto&, auto) { return text; }, 0);
    }
    std::string storedText(const std::string& key) { return m_backend->read(key).value_or("nothing"); }

    std::optional<Testing::RedisServer> m_server;
    std::unique_ptr<DatabaseBackend> m_backend;
};

INSTANTIATE_TEST_SUITE_P(Backends, PeerRankingTest, testing::Values("Sqlite", "Redis"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(PeerRankingTest, ABadEntryCostsOnlyItselfAndTheOthersAreWrittenBackAsTheyWere) {
    // Nested 5000 levels deep. Only the member that holds it is given up: d keeps its 20 points
    // and is written back without x.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    store("thisweek", R"({"rank":[{"uu":"a","po":1.5,"note":"kept"},7,{"uu":"b","un":"Bo","po":40},)"
                      R"({"uu":"c","po":"30"},{"uu":"d","po":20,"x":)" +
                          deep + R"(},{"uu":"e","po":1e400}]})");
    // A fraction counts as 0 points, and the bare 7 is no entry. Five entries remain for four
    // places, so e, behind a at the bottom, is cut off.
    EXPECT_EQ(pointsOf(getData()->sort()), (Points{{"b", 40}, {"c", 30}, {"d", 20}, {"a", 0}}));

    // Four places are taken; of the two lowest, the first goes.
    EXPECT_TRUE(regist(35));
    EXPECT_EQ(myRank(), std::pair(2, 35));
    const std::string mine = fmt::format(R"({{"uu":"{}","un":"","cc":"","po":35,"rv":0}})", me);
    // Only a has gone. The 7, the text "30" and the 1e400 are written back as they stood, although
    // reading gives them another meaning or none.
    EXPECT_EQ(storedText("thisweek"), R"({"rank":[7,{"uu":"b","un":"Bo","po":40},{"uu":"c","po":"30"},)"
                                      R"({"uu":"d","po":20},{"uu":"e","po":1e400},)" +
                                          mine + "]}");

    store("lastweek",
          fmt::format(R"({{"rank":[{{"uu":"{}","po":5,"note":"kept"}},"junk",{{"uu":"z","po":1.5}}]}})", me));
    EXPECT_TRUE(claim(me));
    // Claiming adds rv to the player's entry and nothing else: the note, the junk and the fraction
    // of z stay.
    EXPECT_EQ(
        storedText("lastweek"),
        fmt::format(R"({{"rank":[{{"uu":"{}","po":5,"note":"kept","rv":1}},"junk",{{"uu":"z","po":1.5}}]}})", me));
}

TEST_P(PeerRankingTest, NumbersAndTextsThatNoEntryChangesKeepTheTextTheyWereStoredIn) {
    const std::string mine = fmt::format(R"({{"uu":"{}","un":"","cc":"","po":35,"rv":0}})", me);
    // Texts that would change if they were read as values and printed again: -0 could lose its
    // sign, 1.2e3 could become 1200, and the long integer fits no 64-bit type.
    for (const char* value : {"1e400", "123456789012345678901234567890", "1.2e3", "-0", R"("Esc\u00e9")"}) {
        const std::string peer = fmt::format(R"({{"uu":"peer","po":{}}})", value);
        store("thisweek", fmt::format(R"({{"rank":[{}]}})", peer));
        EXPECT_TRUE(regist(35));
        EXPECT_EQ(storedText("thisweek"), fmt::format(R"({{"rank":[{},{}]}})", peer, mine));

        // Left without its closing brace, so that the same text can be stored with just a brace
        // and expected with rv added before it.
        const std::string claimed = fmt::format(R"({{"uu":"{}","un":{},"po":5)", me, value);
        store("lastweek", fmt::format(R"({{"rank":[{},{}}}]}})", peer, claimed));
        EXPECT_TRUE(claim(me));
        EXPECT_EQ(storedText("lastweek"), fmt::format(R"({{"rank":[{},{},"rv":1}}]}})", peer, claimed));
    }
}

TEST_P(PeerRankingTest, AListThatCannotBeReadIsAFailureThatNothingWritesOver) {
    // The first text breaks off in the middle. The second is valid JSON, an empty array with 5 MiB
    // of spaces in it, and counts as unreadable too. Both must stay as they are through each
    // request.
    for (const std::string& text : {std::string(R"({"rank":[{"uu":"a",)"), "[" + std::string(5 << 20, ' ') + "]"}) {
        store("thisweek", text);
        store("lastweek", text);
        EXPECT_FALSE(getData());
        EXPECT_FALSE(answerOf<RankingWeek::List>([](auto keep) { ranking().getLastWeekRank(keep); }));
        EXPECT_FALSE(regist(10));
        EXPECT_FALSE(claim(me));
        EXPECT_EQ(myRank(), std::pair(0, 0));
        EXPECT_EQ(storedText("thisweek"), text);
        EXPECT_EQ(storedText("lastweek"), text);
    }
}

// Each document in shapes that the game never writes, in a ranking whose other documents are sound.
TEST_P(PeerRankingTest, ADocumentOfAnotherShapeCannotBeReadAndNothingWritesOverIt) {
    const std::vector<std::string> lists{R"({"rank":{"0":{"uu":"a","po":3},"1":{"uu":"b","po":2}}})",
                                         "5",
                                         R"("text")",
                                         R"({"rank":"x"})",
                                         R"({"rank":5})",
                                         R"([{"uu":"a","po":3}])"};
    const std::vector<std::string> numbers{R"({"n":4})", R"("four")", "[4]", "1.5", "true"};
    // Each shape is tried in both documents of its kind, which makes 12 cases for the lists and 10
    // for the numbers.
    std::vector<std::pair<std::string, std::string>> cases;
    for (const std::string& text : lists)
        cases.insert(cases.end(), {{"thisweek", text}, {"lastweek", text}});
    for (const std::string& text : numbers)
        cases.insert(cases.end(), {{"counter", text}, {"resettime", text}});
    const std::string later = std::to_string(DateTime::utcNow().addDays(3).unixMilliseconds());
    int point = 10;
    for (const auto& [key, text] : cases) {
        store("thisweek", R"({"rank":[{"uu":"peer","po":9}]})");
        store("lastweek", fmt::format(R"({{"rank":[{{"uu":"{}","po":5}}]}})", me));
        store("counter", "7");
        // The client remembers the same counter as the database holds. With a difference it could
        // take the week for a new one and clear the 50 points.
        PrefsHelper::setInt(PrefsKey::RankingCounter, 7);
        block<LocalRankingData>().setPoint(50);
        store("resettime", later);
        // Stored last, over one of the sound documents, so a single one is odd in each case.
        store(key, text);
        // Reading this week needs its list and the reset time. An odd counter or last week's list
        // does not get in the way until the week ends.
        const bool isThisWeekRead = key != "thisweek" && key != "resettime";
        EXPECT_EQ(getData() != nullptr, isThisWeekRead) << key << " " << text;
        EXPECT_EQ(isThisWeekUnreadable, key == "thisweek") << key << " " << text;
        EXPECT_EQ(storedText(key), text);
        EXPECT_EQ(answerOf<RankingWeek::List>([](auto keep) { ranking().getLastWeekRank(keep); }) != nullptr,
                  key != "lastweek")
            << key << " " << text;
        EXPECT_EQ(storedText(key), text);
        EXPECT_EQ(regist(++point), key != "thisweek") << key << " " << text;
        EXPECT_EQ(storedText(key), text);
        EXPECT_EQ(claim(me), key != "lastweek") << key << " " << text;
        EXPECT_EQ(storedText(key), text);
        // The reset time is left out because storing a passed one would replace the odd text under
        // test. An odd last week's list does not stop the week from ending, so it is left out as
        // well.
        if (key != "resettime" && key != "lastweek") {
            store("resettime", "1");
            EXPECT_FALSE(getData()) << "the week does not end: " << key << " " << text;
            EXPECT_EQ(storedText(key), text);
        }
        EXPECT_EQ(block<LocalRankingData>().point(), 50) << "no new week has begun: " << key << " " << text;
    }
}

// Each place of a sound document changed in turn: it is read, and what was read is kept, or it is told and kept as
// stored.
TEST_P(PeerRankingTest, AListChangedInAnyOnePlaceIsReadWithItsEntriesOrToldAndLeftAsItWas) {
    const std::string thisWeekText = R"({"rank":[{"uu":"a","po":30},{"uu":"b","un":"Bo","po":20}]})";
    const std::string lastWeekText = fmt::format(R"({{"rank":[{{"uu":"{}","po":5}},{{"uu":"b","po":2}}]}})", me);
    int told = 0;
    for (std::size_t at = 0; at < thisWeekText.size(); ++at) {
        std::string text = thisWeekText;
        // Some changes break the document and others only a value: an A for the opening brace
        // leaves no JSON, while in the name Bo it gives another name. The test does not predict
        // which, but holds the two outcomes to their own rules.
        text[at] = 'A';
        store("thisweek", text);
        const RankingWeek::List list = getData();
        // The points start at 100 and so beat both entries. Registering must succeed exactly when
        // the list could be read.
        EXPECT_EQ(regist(static_cast<int>(100 + at)), list != nullptr) << text;
        if (!list) {
            ++told;
            EXPECT_EQ(storedText("thisweek"), text);
            continue;
        }
        Points kept = pointsOf(*list);
        kept.emplace_back(me, 100 + at);
        EXPECT_THAT(stored(thisWeek), testing::UnorderedElementsAreArray(kept)) << text;
    }
    for (std::size_t at = 0; at < lastWeekText.size(); ++at) {
        std::string text = lastWeekText;
        text[at] = 'A';
        store("lastweek", text);
        const RankingWeek::List list = answerOf<RankingWeek::List>([](auto keep) { ranking().getLastWeekRank(keep); });
        const bool isMarked = claim(me);
        // The change may have hit the player's own uuid. The list can then be read, but there is
        // nothing to claim.
        EXPECT_EQ(isMarked, list && list->findData(me)) << text;
        if (!isMarked)
            EXPECT_EQ(storedText("lastweek"), text);
        else
            EXPECT_EQ(pointsOf(FirebaseRankDatas(read(lastWeek))), pointsOf(*list)) << text;
    }
    // Makes sure that the branch for unreadable lists was taken at all.
    EXPECT_GT(told, 0);
}

TEST_P(PeerRankingTest, AnAbsentOrNullListIsAnEmptyWeek) {
    const std::string mine = fmt::format(R"({{"uu":"{}","un":"","cc":"","po":35,"rv":0}})", me);
    // All three forms count as a week without entries. Registering creates the list and keeps the
    // other members of the document.
    for (const auto& [text, written] : std::map<std::string, std::string>{
             {"null", R"({"rank":[)" + mine + "]}"},
             {R"({"rank":null})", R"({"rank":[)" + mine + "]}"},
             {R"({"kept":1})", R"({"kept":1,"rank":[)" + mine + "]}"},
         }) {
        store("thisweek", text);
        EXPECT_TRUE(getData()->isEmpty()) << text;
        EXPECT_TRUE(regist(35)) << text;
        EXPECT_EQ(storedText("thisweek"), written);
    }
}

// This week's list, Enter and Update go on, and the week's end replaces the list with the week that ends.
TEST_P(PeerRankingTest, ALastWeekThatCannotBeReadCostsOnlyItsOwnPart) {
    std::vector<std::string> texts{R"({"rank":[{"uu":"a",)", "", "[1,2]", "5",
                                   R"({"rank":{"0":{"uu":"a","po":3}},"note":"kept"})"};
    // Under Redis the key can also hold a hash or a list, which cannot be read as the string that
    // a document is stored in.
    if (m_server)
        texts.insert(texts.end(), {"HSET bramblekeep:lastweek rank 1", "RPUSH bramblekeep:lastweek 1"});
    for (const std::string& text : texts) {
        const bool isCommand = text.starts_with("HSET") || text.starts_with("RPUSH");
        store("thisweek", R"({"rank":[{"uu":"peer","po":9}]})");
        store("counter", "3");
        store("resettime", std::to_string(DateTime::utcNow().addDays(3).unixMilliseconds()));
        if (isCommand) {
            // The key is deleted first, because HSET and RPUSH refuse a key that holds another
            // type.
            m_server->run("DEL bramblekeep:lastweek");
            m_server->run(text);
        } else {
            store("lastweek", text);
        }
        const std::string damaged = storedText("lastweek");

        const RankingWeek::List thisWeekList = getData();
        ASSERT_TRUE(thisWeekList) << text;
        EXPECT_EQ(pointsOf(*thisWeekList), (Points{{"peer", 9}}));
        EXPECT_FALSE(answerOf<RankingWeek::List>([](auto keep) { ranking().getLastWeekRank(keep); })) << text;
        EXPECT_TRUE(regist(20)) << text;
        EXPECT_TRUE(regist(30)) << text;
        EXPECT_EQ(myRank(), std::pair(1, 30));
        EXPECT_FALSE(claim(me)) << text;
        EXPECT_EQ(storedText("lastweek"), damaged);

        // Now the unreadable list gives way: it is replaced by the week that ends, with the
        // player's better result of 30, and the counter goes from 3 to 4.
        store("resettime", "1");
        const RankingWeek::List newWeek = getData();
        ASSERT_TRUE(newWeek) << "the week ends: " << text;
        EXPECT_TRUE(newWeek->isEmpty());
        EXPECT_EQ(stored(lastWeek), (Points{{"peer", 9}, {me, 30}})) << text;
        EXPECT_EQ(read("lastweek/note").isNull(), text.find("note") == std::string::npos)
            << "the rest of an object stays: " << text;
        EXPECT_EQ(read("counter"), 4);
    }
}

TEST_P(PeerRankingTest, OfALongListOnlyTheBestAreKeptAndTheWeekStillTurns) {
    limitPlacesTo(50);
    ranking().join(me);
    Points points;
    // Points repeat after 1000 peers, so each value from 0 to 999 is held by 20 of them.
    for (int i = 0; i < 20'000; ++i)
        points.emplace_back(fmt::format("peer-{}", i), i % 1000);
    write(thisWeek, listOf(points));
    Points best;
    // Works out the expected list by hand: 20 peers with 999 points, 20 with 998 and the first 10
    // with 997, tied peers in the order in which they were written.
    for (int point = 999; std::ssize(best) < 50; --point)
        for (int i = point; i < 20'000 && std::ssize(best) < 50; i += 1000)
            best.emplace_back(fmt::format("peer-{}", i), point);
    EXPECT_EQ(pointsOf(getData()->sort()), best);

    EXPECT_TRUE(regist(998));
    // Ahead are the 20 with 999 points and the 20 with 998 who were there before, so the new entry
    // is 41st.
    EXPECT_EQ(myRank(), std::pair(41, 998));
    EXPECT_EQ(stored(thisWeek).size(), 20'000) << "one evicted for the new entry";

    write("resettime", 1);
    EXPECT_TRUE(getData()->isEmpty());
    // The end of the week is what shortens the list: of the 20,000 entries, the 50 that have
    // places go to last week.
    EXPECT_EQ(stored(lastWeek).size(), 50);
    EXPECT_THAT(stored(thisWeek), IsEmpty());
}

} // namespace
} // namespace Game
