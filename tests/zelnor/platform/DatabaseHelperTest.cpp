#include "engine/core/Error.h"
#include "engine/platform/Sqlite.h"
#include "support/EngineTest.h"
#include "zelnor/common/Logx.h"
#include "zelnor/platform/FirebaseDatabaseHelper.h"

namespace Testing {
namespace {

using namespace Zelnor;
using testing::ElementsAre;

class DatabaseHelperTest : public EngineTest {
protected:
    DatabaseHelperTest() {
        Logx::setLevel(Logx::eLevel::All);
        m_database.initialize("");
    }

    // What each of the three reads answers.
    std::vector<std::string> readAll(const std::string& path) {
        std::vector<std::string> answers;
        m_database.getValueAsync(path, [&](const auto& value, bool isSuccess) {
            answers.push_back(fmt::format("{} {}", value ? value->toText() : "null", isSuccess));
        });
        m_database.getSnapShotsAsync(path, [&](const auto& list, bool isSuccess) {
            answers.push_back(fmt::format("{} {}", list ? toText(list->size()) : "null", isSuccess));
        });
        m_database.getTimeStampAsync(path, [&](const auto& stamp, bool isSuccess) {
            answers.push_back(fmt::format("{} {}", stamp.serverTimeStamp(), isSuccess));
        });
        step();
        return answers;
    }
    bool transact(const std::function<bool(DatabaseValue&)>& change) {
        std::optional<bool> answer;
        m_database.runTransaction("node", change, [&](bool isSuccess) { answer = isSuccess; });
        step();
        return answer.value();
    }
    void damageEverything() { SqlConnection(m_database.address()).run("UPDATE documents SET value = '['"); }

    FirebaseDatabaseHelper& m_database = FirebaseDatabaseHelper::instance();
};

TEST_F(DatabaseHelperTest, ReadsTellAValueNothingStoredAndFailureApart) {
    m_database.setValueAsync("node", DatabaseValue::List{5, 6}, {});
    EXPECT_THAT(readAll("node"), ElementsAre("[5,6] true", "2 true", "0 true"));
    m_database.resetTransaction("node", {});
    EXPECT_THAT(readAll("node"), ElementsAre("null true", "null true", "0 true"));
    m_database.setTimeStampAsync("node", 42, {});
    EXPECT_EQ(readAll("node").back(), "42 true");
    damageEverything();
    EXPECT_THAT(readAll("node"), ElementsAre("null false", "null false", "0 false"));
}

TEST_F(DatabaseHelperTest, TheServerTimeFailsWhenItCannotBeReadBack) {
    std::vector<std::string> answers;
    const auto keep = [&](const auto& stamp, bool isSuccess) {
        answers.push_back(fmt::format("{} {}", stamp ? stamp->toString() : "null", isSuccess));
    };
    m_database.getServerTimeStampAsync("servertime", keep);
    step(2);
    m_database.getServerTimeStampAsync("servertime", keep);
    damageEverything();
    step(2);
    EXPECT_THAT(answers, ElementsAre("01/06/2027 12:00:00 true", "null false"));
}

TEST_F(DatabaseHelperTest, ATransactionCommitsWhateverItAnswersButFailsWhenItThrows) {
    EXPECT_TRUE(transact([](DatabaseValue& data) {
        data = 3;
        return false;
    }));
    EXPECT_FALSE(transact([](DatabaseValue& data) -> bool {
        data = 4;
        fail("thorns");
    }));
    EXPECT_THAT(takeFailures(), ElementsAre(testing::HasSubstr("thorns")));
    EXPECT_EQ(readAll("node").front(), "3 true");
}

TEST_F(DatabaseHelperTest, AnAddressWithAPasswordIsRefusedUnloggedAndStillAnswers) {
    m_database.initialize("redis://me:secret@127.0.0.1");
    EXPECT_EQ(takeFailures().size(), 1u);
    EXPECT_EQ(readAll("node").front(), "null false");
    for (const LogEntry& entry : logEntries())
        EXPECT_THAT(entry.message, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(DatabaseHelperTest, TypedReadersConvertOrGiveDefaults) {
    const DatabaseValue entry = DatabaseValue::Map{{"text", "12"}, {"big", std::int64_t{1} << 40}};
    EXPECT_EQ(m_database.parseInt(entry, "text"), 12);
    EXPECT_EQ(m_database.parseString(entry, "big"), "1099511627776");
    EXPECT_EQ(m_database.parseInt(entry, "big"), INT_MAX);
    EXPECT_EQ(m_database.parseLong(entry, "none"), 0);
    EXPECT_EQ(m_database.parseString(7, "none"), "");
}

TEST_F(DatabaseHelperTest, AResetTimeIsMovedByTheDevicesZoneAndClockError) {
    using Stamp = FirebaseDatabaseTimeStamp;
    constexpr Ticks hour = 3600 * ticksPerSecond;
    service<Clock>().useVirtualWallClock(startTime + hour, 9 * hour);
    const Stamp server(Stamp::dateTimeToTimeStamp(DateTime(startTime), true));
    const DateTime reset(2027, 1, 11);
    EXPECT_EQ(server.getClientResetTime(reset.unixMilliseconds()), reset.ticks() + 10 * hour);
    EXPECT_EQ(Stamp::dateTimeToTimeStamp(reset), reset.unixMilliseconds() - std::int64_t{9} * 3'600'000);
    EXPECT_EQ(Stamp(INT64_MAX).getServerDateTime().year(), 9999);
}

} // namespace
} // namespace Testing
