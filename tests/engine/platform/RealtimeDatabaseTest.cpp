#include "engine/platform/database/RealtimeDatabase.h"

#include "engine/app/PlatformServices.h"
#include "engine/core/Error.h"
#include "engine/platform/database/RedisBackend.h"
#include "engine/platform/database/SqliteBackend.h"
#include "support/EngineTest.h"
#include "support/RedisServer.h"

#include <thread>

namespace Testing {
namespace {

using List = DatabaseValue::List;
using Map = DatabaseValue::Map;
using testing::HasSubstr;
using testing::Not;

void increment(DatabaseValue& value) {
    value = value.toInteger() + 1;
}

// A run on the system's clock, in which both backends work on threads of their own.
class DatabaseFixture : public testing::Test {
protected:
    void stepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                fail("the database does not answer");
            m_app.step(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    RealtimeDatabase::Answer keepAnswer() {
        return [this](const DatabaseResult& result) { m_answer = result; };
    }
    DatabaseResult awaitAnswer() {
        EXPECT_FALSE(m_answer) << "answered before a frame";
        stepUntil([&] { return m_answer.has_value(); });
        return *std::exchange(m_answer, {});
    }
    DatabaseResult read(const std::string& path) {
        m_database->read(path, keepAnswer());
        return awaitAnswer();
    }
    DatabaseResult write(const std::string& path, const DatabaseValue& value) {
        m_database->write(path, value, keepAnswer());
        return awaitAnswer();
    }
    DatabaseResult overwrite(const std::string& path, const DatabaseValue& value) {
        m_database->overwrite(path, value, keepAnswer());
        return awaitAnswer();
    }
    DatabaseResult transact(const std::string& path, const RealtimeDatabase::Mutation& mutation) {
        m_database->transact(path, mutation, keepAnswer());
        return awaitAnswer();
    }

    Application m_app{{}};
    TempFolder m_folder;
    std::optional<RedisServer> m_server;
    std::optional<DatabaseResult> m_answer;
    std::optional<RealtimeDatabase> m_database;
};

class DatabaseTest : public DatabaseFixture, public testing::WithParamInterface<std::string_view> {
protected:
    DatabaseTest() { m_database.emplace(m_address); }

    DatabaseAddress m_address =
        GetParam() == "Redis" ? m_server.emplace().address() : DatabaseAddress{m_folder.path() / "ranking.db"};
};

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseTest, testing::Values("Sqlite", "Redis"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(DatabaseTest, KeepsATreeOfValuesWithListsInOrder) {
    const DatabaseResult absent = read("rank/thisWeek");
    EXPECT_FALSE(absent.failure);
    EXPECT_TRUE(absent.value.isNull());

    List entries;
    for (int i = 12; i > 0; --i)
        entries.push_back(Map{{"un", "Żuk'; \"\r\n%s"}, {"po", (std::int64_t{1} << 60) + i}, {"ok", true}});
    EXPECT_FALSE(write("rank/thisWeek", entries).failure);
    write("/rank/lastWeek/", 7);
    EXPECT_EQ(read("rank").value, DatabaseValue(Map{{"thisWeek", entries}, {"lastWeek", 7}}));
    EXPECT_EQ(read("rank/thisWeek/11").value, entries[11]);

    write("rank/thisWeek", List{});
    EXPECT_EQ(read("rank").value, DatabaseValue(Map{{"lastWeek", 7}}));
    write("rank/lastWeek", {});
    EXPECT_TRUE(read("rank").value.isNull());
    EXPECT_TRUE(read("/").failure);
}

TEST_P(DatabaseTest, WritesTheServersTimeForItsPlaceholder) {
    const auto now = [] { return (service<Clock>().utcNow() - unixEpochTicks) / 10'000; };
    const std::int64_t before = now();
    write("servertime", DatabaseValue::ServerTime());
    const std::int64_t stamp = read("servertime").value.toInteger();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, now());
}

TEST_P(DatabaseTest, AThrowingTransactionFailsAndWritesNothing) {
    write("counter", 1);
    const DatabaseResult result = transact("counter", [](DatabaseValue& value) {
        value = 50;
        fail("thorns");
    });
    EXPECT_EQ(result.failure, "thorns");
    EXPECT_EQ(transact("counter", increment).value, DatabaseValue(2));
}

TEST_P(DatabaseTest, EightClientsLoseNoUpdate) {
    std::array<std::optional<RealtimeDatabase>, 8> clients;
    int answers = 0;
    for (auto& client : clients)
        client.emplace(m_address);
    for (int round = 0; round < 25; ++round)
        for (auto& client : clients)
            client->transact("counter", increment, [&](const DatabaseResult& result) {
                EXPECT_EQ(result.failure, std::nullopt);
                ++answers;
            });
    stepUntil([&] { return answers == 200; });
    EXPECT_EQ(read("counter").value.toInteger(), 200);
}

// What another player may store, whatever it is.
class PeerDocumentTest : public DatabaseTest {
protected:
    void store(const std::string& text) {
        backend().update(
            "rank", [&](const auto&, auto) { return text; }, 0);
    }
    std::string stored() { return backend().read("rank").value_or("nothing"); }

private:
    DatabaseBackend& backend() {
        if (!m_backend && m_server)
            m_backend = std::make_unique<RedisBackend>(m_address);
        else if (!m_backend)
            m_backend = std::make_unique<SqliteBackend>(m_address.file);
        return *m_backend;
    }

    std::unique_ptr<DatabaseBackend> m_backend;
};

INSTANTIATE_TEST_SUITE_P(Backends, PeerDocumentTest, testing::Values("Sqlite", "Redis"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(PeerDocumentTest, AValueThatCannotBeHeldCostsOnlyItselfAndTheRestIsWrittenBackAsItWas) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Nesting ends where it is too deep.
    const std::string cut = std::string(30, '[') + std::string(30, ']');
    store(R"({"week":[1,{"po":1.5},2.0,-7e300,1e400,)" + deep + R"(,"end"],"big":18446744073709551615})");
    const DatabaseResult read = this->read("rank/week");
    ASSERT_FALSE(read.failure);
    EXPECT_EQ(read.value.toJson(), R"([1,{"po":1.5},2.0,-7e300,1e400,)" + cut + R"(,"end"])");
    EXPECT_EQ(read.value.child("1").child("po").toInteger(), 0) << "what is not whole counts nothing";
    EXPECT_EQ(read.value.child("2").toInteger(), 2);
    EXPECT_EQ(read.value.child("4").toInteger(), 0) << "nor what no reader can hold";
    DatabaseValue changed = read.value.child("6");
    changed.put(std::array{std::string("po")}, 1);
    EXPECT_EQ(changed.toJson(), R"({"po":1})") << "a text that becomes a map is written anew";

    EXPECT_FALSE(write("rank/mine", 5).failure);
    EXPECT_EQ(stored(), R"({"week":[1,{"po":1.5},2.0,-7e300,1e400,"end"],"big":18446744073709551615,"mine":5})")
        << "without the nulls and empty lists that a stored document does not hold";
}

TEST_P(PeerDocumentTest, ADocumentThatIsNotJsonOrTooLargeIsAFailureAndIsLeftAsItIs) {
    const std::string large = "[" + std::string(5 << 20, ' ') + "]";
    for (const std::string& text : {std::string(R"({"week":)"), large}) {
        store(text);
        EXPECT_TRUE(read("rank/week").failure);
        EXPECT_TRUE(write("rank/mine", 5).failure);
        EXPECT_EQ(stored(), text);
    }
    store("{}");
    const DatabaseResult tooLarge = write("rank/mine", std::string(5 << 20, 'x'));
    EXPECT_THAT(tooLarge.failure.value(), HasSubstr("larger"));
    EXPECT_FALSE(tooLarge.isUnreadable) << "what is stored can be read";
    EXPECT_EQ(stored(), "{}");
}

TEST_P(PeerDocumentTest, AValueOfAnotherShapeOnThePathFailsEveryRequestButAnOverwrite) {
    std::vector<std::string> texts{"5",
                                   R"("text")",
                                   "[1]",
                                   "true",
                                   R"({"week":5})",
                                   R"({"week":"x"})",
                                   R"({"week":[1]})",
                                   R"({"week":)",
                                   "",
                                   "[" + std::string(5 << 20, ' ') + "]"};
    for (const std::string& text : texts) {
        store(text);
        for (const DatabaseResult& result :
             {read("rank/week/mine"), write("rank/week/mine", 5), transact("rank/week/mine", increment)}) {
            EXPECT_TRUE(result.failure) << text;
            EXPECT_TRUE(result.isUnreadable) << text;
        }
        EXPECT_EQ(stored(), text);
        EXPECT_FALSE(overwrite("rank/week/mine", 5).failure) << text;
        EXPECT_EQ(stored(), R"({"week":{"mine":5}})");
    }
    for (const char* text : {"null", R"({"week":null})"}) {
        store(text);
        EXPECT_TRUE(read("rank/week/mine").value.isNull()) << text;
        EXPECT_FALSE(write("rank/week/mine", 5).failure) << text;
        EXPECT_EQ(stored(), R"({"week":{"mine":5}})");
    }
    store(R"({"week":[1,2]})");
    EXPECT_EQ(read("rank/week/1").value, 2) << "a list's place is a path too";
}

TEST_P(PeerDocumentTest, AByteOrderMarkIsWrittenBack) {
    store("\xEF\xBB\xBF{\"week\":[1]}");
    EXPECT_EQ(read("rank/week").value, List{1});
    write("rank/mine", 5);
    EXPECT_EQ(stored(), "\xEF\xBB\xBF{\"week\":[1],\"mine\":5}");
}

class RedisTest : public DatabaseFixture {
protected:
    RedisTest() { m_database.emplace(m_server.emplace().address()); }
};

TEST_F(RedisTest, AHashOrAListAtTheKeyCannotBeReadAndOnlyAnOverwriteReplacesIt) {
    for (const char* command : {"HSET bramblekeep:rank week 1", "RPUSH bramblekeep:rank 1"}) {
        m_server->run("DEL bramblekeep:rank");
        m_server->run(command);
        EXPECT_TRUE(read("rank/week").isUnreadable) << command;
        EXPECT_TRUE(write("rank/week", 5).isUnreadable) << command;
        EXPECT_FALSE(read("counter").failure) << "the connection goes on";
        EXPECT_FALSE(overwrite("rank/week", 5).failure) << command;
        EXPECT_EQ(read("rank/week").value, 5);
    }
}

TEST_F(RedisTest, AServerKilledMidCallIsAFailureUntilItIsBack) {
    EXPECT_TRUE(transact("counter", [&](DatabaseValue&) { m_server->kill(); }).failure);
    EXPECT_TRUE(read("counter").failure);
    m_server->start();
    EXPECT_FALSE(write("counter", 1).failure);

    m_server->kill();
    m_server->start();
    EXPECT_EQ(write("counter", 1).failure, std::nullopt) << "a restart between two calls goes unnoticed";
}

TEST_F(RedisTest, ASilentServerTimesOutWhileFramesGoOn) {
    write("counter", 1);
    m_server->freeze();
    const auto firstFrame = service<Clock>().frame();
    const DatabaseResult result = read("counter");
    EXPECT_TRUE(result.failure);
    EXPECT_FALSE(result.isUnreadable);
    EXPECT_GT(service<Clock>().frame(), firstFrame + 2);
}

TEST_F(RedisTest, AWrongPasswordFailsWithoutBeingRepeated) {
    DatabaseAddress address = m_server->address();
    address.password = "wrong-secret";
    m_database.emplace(address);
    EXPECT_THAT(read("counter").failure.value(), testing::AllOf(HasSubstr("signing in"), Not(HasSubstr("secret"))));
}

TEST_F(EngineTest, ADatabaseFileFollowsTheVirtualClockAndAnswersInTheNextFrame) {
    RealtimeDatabase database(databaseAddressOf(app().options(), ""));
    std::int64_t stamp = 0;
    database.write("servertime", DatabaseValue::ServerTime(),
                   [&](const DatabaseResult& result) { stamp = result.value.toInteger(); });
    EXPECT_EQ(stamp, 0);
    step();
    EXPECT_EQ(stamp, 1'799'236'800'000);
    EXPECT_TRUE(exists(app().options().dataFolder / "ranking.db"));
}

TEST(DatabaseAddressTest, ParsesAddressesAndNeverRepeatsAPassword) {
    const AppOptions options{.dataFolder = "/data", .databasePassword = "secret"};
    for (const auto& [text, shown] : std::map<std::string, std::string>{
             {"other.db", "/data/other.db"},
             {"/shared/a:b.db", "/shared/a:b.db"},
             {"redis://keep.example/", "redis://keep.example:6379"},
             {"redis://players@[::1]:7000", "redis://players@[::1]:7000"},
         })
        EXPECT_EQ(databaseAddressOf(options, text).toString(), shown);
    EXPECT_EQ(databaseAddressOf(options, "redis://host").password, "secret");
    EXPECT_EQ(databaseAddressOf({.databaseAddress = "/mine.db"}, "redis://host").file, "/mine.db");

    for (const char* text : {"redis://me:secret@host", "rediss://:secret@host", "me:secret@host", "redis://",
                             "redis://host:70000", "redis://host?password=secret", "redis://me:secret"})
        EXPECT_THAT([&] { DatabaseAddress::parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("secret"))))
            << text;
}

} // namespace
} // namespace Testing
