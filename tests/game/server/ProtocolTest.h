#pragma once

#include "game/server/ServerTest.h"
#include "game/server/packet/AccountPackets.h"
#include "game/server/packet/BattlePackets.h"

namespace Game {

// A player who has logged in, and the two checks that most handlers need.
class ProtocolTest : public ServerTest {
protected:
    using GameSetting = GameSettingRow::eType;
    using ShopSetting = ShopSettingRow::eType;

    static constexpr int unknownId = 999'999;

    ProtocolTest() { ask(Req_Login{}); }

    // Refused, with the saved blocks and the battle as they were.
    template <class Request>
    static void expectRefusal(const Request& request, Error error) {
        const std::string before = wholeState() + toJson(Server::getStage());
        EXPECT_EQ(errorOf(request), error) << typeName(typeid(Request));
        EXPECT_TRUE(wholeState() + toJson(Server::getStage()) == before)
            << typeName(typeid(Request)) << " made a change";
    }

    // Refused with one short of the price; with the price itself it takes everything.
    template <class Request>
    static typename Request::Response buy(const Request& request, eCurrency currency, int price, Error whenShort) {
        hold(currency, price - 1);
        expectRefusal(request, whenShort);
        hold(currency, price);
        auto response = ask(request);
        EXPECT_EQ(held(currency), 0) << typeName(typeid(Request));
        return response;
    }

    static void enter(int stageId = 1, eStageDifficulty difficulty = eStageDifficulty::Easy) {
        ask(Req_EnterStage{.stageId = stageId, .difficulty = difficulty});
    }
    static Res_EndBattle win(int stageId = 1, eStageDifficulty difficulty = eStageDifficulty::Easy) {
        enter(stageId, difficulty);
        return ask(Req_EndBattle{.isSuccess = true});
    }
    static void loginAfterDays(int days) {
        passDays(days);
        ask(Req_Login{});
    }
};

} // namespace Game
