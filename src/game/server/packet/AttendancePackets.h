/*
 * Pairs requests with answers for reading, resetting and claiming attendance, and for claiming a
 * gem subscription's reward. GameRequest fixes the protocol id and the answer type at compile
 * time. The attendance answers derive from Res_GameData and can announce missions and packages;
 * the subscription's derives from Res_LocalData and cannot.
 */
#pragma once

#include "game/common/ItemResults.h"
#include "game/server/member/LocalAttendance.h"
#include "game/server/packet/GamePacket.h"

// The daily rewards.
namespace Game {

struct Res_GetAttendance : Res_GameData {
    std::shared_ptr<LocalAttendance> attendance;
    TRACED(attendance);
};
struct Req_GetAttendance : GameRequest<eLocalProtocol::GetAttendance, Res_GetAttendance> {};

struct Res_ResetAttendance : Res_GameData {
    std::shared_ptr<LocalAttendance> attendance;
    TRACED(attendance);
};
struct Req_ResetAttendance : GameRequest<eLocalProtocol::ResetAttendance, Res_ResetAttendance> {};

struct Res_ReceiveAttendanceReward : Res_GameData {
    int day = 0;
    AddItemResults addItemResults;
    LocalItemPtr subscriptionGem;
    // Lists this record's own fields; the two inherited from Res_GameData do not appear in the
    // trace.
    TRACED(day, addItemResults, subscriptionGem);
};
struct Req_ReceiveAttendanceReward : GameRequest<eLocalProtocol::ReceiveAttendanceReward, Res_ReceiveAttendanceReward> {
    bool isGemSubscription = false;
    TRACED(isGemSubscription);
};

struct Res_ReceiveGemSubscriptionReward : Res_LocalData {
    LocalItemPtr gem;
    TRACED(gem);
};
struct Req_ReceiveGemSubscriptionReward
    : GameRequest<eLocalProtocol::ReceiveGemSubscriptionReward, Res_ReceiveGemSubscriptionReward> {};

} // namespace Game
