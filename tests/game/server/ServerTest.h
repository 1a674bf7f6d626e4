#pragma once

#include "game/server/protocol/GameLocalProtocol.h"
#include "support/EngineTest.h"
#include "zelnor/time/DateTime.h"

namespace Game {

// A new player's local server on the game's own tables and settings. Nobody has logged in yet.
class ServerTest : public Testing::EngineTest {
protected:
    using Server = GameLocalProtocol;
    using Error = eLocalProtocolError;

    ServerTest() { startServer(); }

    static GameLocalDataHelper& front() { return *GameLocalDataHelper::getInstance(); }

    // The answer to a request that has to succeed.
    template <class Request>
    static typename Request::Response ask(const Request& request) {
        auto response = answerTo(request);
        EXPECT_EQ(errorName(response), "None") << typeName(typeid(Request));
        return response;
    }
    // Error::None for a success.
    template <class Request>
    static Error errorOf(const Request& request) {
        return static_cast<Error>(answerTo(request).error());
    }

    // A saved block, to arrange or inspect.
    template <class T>
    static T& block() {
        return Server::getData<T>();
    }
    static std::int64_t held(eCurrency type) { return Server::getCurrency(type)->count(); }
    static void hold(eCurrency type, std::int64_t count) { Server::getCurrency(type)->setCount(count); }
    // Records a win without its rewards.
    static void markCleared(int stageId, eStageDifficulty difficulty = eStageDifficulty::Easy);
    // All the blocks as text, to show that a refusal changed nothing.
    static std::string wholeState();

    static void passDays(int days) { service<Clock>().advanceVirtualWallClock(days * ticksPerDay); }
    static void goTo(DateTime moment);
    // Quits, which saves, and starts again.
    void restartServer();
    // Loses whatever has not been saved, as a kill does, and starts again.
    void killServer();
    // Replaces a table ("Chapter") for the rest of the test. Cells are written apart by blanks.
    void useTable(std::string_view name, const std::vector<std::string>& rows);

    // What the front announced to the screens.
    std::vector<std::string> errorBoxes;
    int missionAnnouncements = 0;
    std::vector<int> announcedPackageIds;

private:
    template <class Request>
    static typename Request::Response answerTo(const Request& request) {
        std::optional<typename Request::Response> answer;
        front().request(request, [&](const typename Request::Response& response) { answer = response; });
        return answer.value();
    }
    static std::string errorName(const Res_LocalData& response) {
        return enumName(static_cast<Error>(response.error()));
    }
    void startServer();

    std::vector<Subscription> m_subscriptions;
};

inline void PrintTo(eLocalProtocolError error, std::ostream* out) {
    *out << enumName(error);
}

} // namespace Game
