/*
 * Sends the local server the requests that a player's progress would cause, and fails on the first
 * refusal. `skipAhead` logs in before it asks for anything else; `setPurse` works from what is
 * held at the moment, so call it last.
 */
#include "playtest/Progress.h"

#include "game/server/packet/AccountPackets.h"
#include "game/server/packet/BattlePackets.h"
#include "game/server/packet/CurrencyPackets.h"
#include "game/server/packet/TutorialPackets.h"
#include "game/server/protocol/GameLocalProtocol.h"

namespace Playtest {

using namespace Game;

namespace {

template <class Request>
void demand(const Request& request) {
    GameLocalDataHelper::getInstance()->request(request, [](const typename Request::Response& response) {
        if (!response.isSuccess())
            fail("{} was refused with error {}", typeName(typeid(Request)), response.error());
    });
}

void hold(eCurrency type, std::int64_t count) {
    // Sends just the difference: to hold 500, a player with 200 gets 300, one with 800 spends 300,
    // and one with 500 sends nothing.
    if (const std::int64_t missing = count - GameLocalProtocol::getCurrency(type)->count(); missing > 0)
        demand(Req_AddCurrency{.currencyType = type, .currencyValue = missing});
    else if (missing < 0)
        demand(Req_UseCurrency{.currencyType = type, .currencyValue = -missing});
}

} // namespace

void skipAhead(int clearedStages, eTutorialId dueTutorial) {
    demand(Req_Login{});
    for (const eTutorialId id : enumValues<eTutorialId>())
        if (id != eTutorialId::None && id != dueTutorial)
            demand(Req_SetCompleteTutorial{.tutorialId = id});
    // In order, each entered before it is won; 0 skips none.
    for (int stageId = 1; stageId <= clearedStages; ++stageId) {
        demand(Req_EnterStage{.stageId = stageId, .difficulty = eStageDifficulty::Easy});
        demand(Req_EndBattle{.isSuccess = true});
    }
}

void setPurse(std::int64_t gold, std::int64_t gems) {
    hold(eCurrency::Gold, gold);
    hold(eCurrency::Gem, gems);
}

} // namespace Playtest
