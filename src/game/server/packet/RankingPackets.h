/*
 * Reads and resets the ranking point and pays the ranking reward. The answers derive from
 * Res_LocalData, so they cannot announce missions or packages.
 */
#pragma once

#include "game/server/packet/GamePacket.h"

// The player's own side of the weekly ranking.
namespace Game {

struct Res_GetRankingPoint : Res_LocalData {
    int point = 0;
    TRACED(point);
};
struct Req_GetRankingPoint : GameRequest<eLocalProtocol::GetRankingPoint, Res_GetRankingPoint> {};

struct Res_ResetRankingPoint : Res_LocalData {};
struct Req_ResetRankingPoint : GameRequest<eLocalProtocol::ResetRankingPoint, Res_ResetRankingPoint> {};

struct Res_ReceiveRankingReward : Res_LocalData {
    LocalItemPtr gem;
    TRACED(gem);
};
struct Req_ReceiveRankingReward : GameRequest<eLocalProtocol::ReceiveRankingReward, Res_ReceiveRankingReward> {
    // An amount given by the caller; the answer returns the gem record.
    int rewardGem = 0;
    TRACED(rewardGem);
};

} // namespace Game
