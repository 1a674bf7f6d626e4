/*
 * Reads, resets and upgrades the season pass, sells experience for it and pays its rewards. Each
 * answer returns the whole pass, so a front can redraw from it after any of these requests. Claims
 * add the results of the items gained.
 */
#pragma once

#include "game/common/ItemResults.h"
#include "game/common/ProgressEnums.h"
#include "game/server/member/LocalSeasonPass.h"
#include "game/server/packet/GamePacket.h"

// The season pass.
namespace Game {

struct Res_GetSeasonPass : Res_GameData {
    std::shared_ptr<LocalSeasonPass> seasonPass;
    TRACED(seasonPass);
};
// With the flag left false this is more than a read: the season is checked and the reserved
// experience applied, so the pass may change before it is returned. A caller who must not cause
// that sets the flag.
struct Req_GetSeasonPass : GameRequest<eLocalProtocol::GetSeasonPass, Res_GetSeasonPass> {
    // Neither checks the season nor applies the reserved experience.
    bool isOnlyGetSeasonPasss = false;
    TRACED(isOnlyGetSeasonPasss);
};

struct Res_ResetSeasonPass : Res_GameData {
    std::shared_ptr<LocalSeasonPass> seasonPass;
    TRACED(seasonPass);
};
struct Req_ResetSeasonPass : GameRequest<eLocalProtocol::ResetSeasonPass, Res_ResetSeasonPass> {};

struct Res_BuyPremiumPass : Res_GameData {
    std::shared_ptr<LocalSeasonPass> seasonPass;
    TRACED(seasonPass);
};
struct Req_BuyPremiumPass : GameRequest<eLocalProtocol::BuyPremiumPass, Res_BuyPremiumPass> {};

struct Res_BuySeasonPassExp : Res_GameData {
    std::shared_ptr<LocalSeasonPass> seasonPass;
    LocalItemPtr gem;
    TRACED(seasonPass, gem);
};
// Sends no amount, so the caller cannot choose how much experience to buy.
struct Req_BuySeasonPassExp : GameRequest<eLocalProtocol::BuySeasonPassExp, Res_BuySeasonPassExp> {};

struct Res_ReceiveAllSeasonPassReward : Res_GameData {
    AddItemResults addItemResults;
    std::shared_ptr<LocalSeasonPass> seasonPass;
    TRACED(addItemResults, seasonPass);
};
struct Req_ReceiveAllSeasonPassReward
    : GameRequest<eLocalProtocol::ReceiveAllSeasonPassReward, Res_ReceiveAllSeasonPassReward> {};

struct Res_ReceiveSeasonPassReward : Res_GameData {
    AddItemResults addItemResults;
    std::shared_ptr<LocalSeasonPass> seasonPass;
    TRACED(addItemResults, seasonPass);
};
// Level and pass type together pick one reward, while Req_ReceiveAllSeasonPassReward sends
// neither.
struct Req_ReceiveSeasonPassReward : GameRequest<eLocalProtocol::ReceiveSeasonPassReward, Res_ReceiveSeasonPassReward> {
    int level = 0;
    eSeasonPass seasonPassType{};
    TRACED(level, seasonPassType);
};

} // namespace Game
