/*
 * Defines the request and response pairs for the idle mode's status, its start and its treasure
 * bags. Each request names its protocol id and its response type as template arguments, which is
 * why the response is declared first.
 */
#pragma once

#include "game/common/ItemResults.h"
#include "game/server/data/LocalAFKData.h"
#include "game/server/member/LocalTreasureBag.h"
#include "game/server/packet/GamePacket.h"

// The idle mode.
namespace Game {

struct Res_GetAFKStatus : Res_LocalData {
    LocalAFKData::eStatus status{};
    // The end and the start of the rest, in ticks.
    std::int64_t coolTime = 0;
    std::int64_t startTime = 0;
    TRACED(status, coolTime, startTime);
};
struct Req_GetAFKStatus : GameRequest<eLocalProtocol::GetAFKStatus, Res_GetAFKStatus> {};

struct Res_EnterAFK : Res_LocalData {};
struct Req_EnterAFK : GameRequest<eLocalProtocol::EnterAFK, Res_EnterAFK> {};

struct Res_GetTreasureBags : Res_LocalData {
    // Null until filled in. Being shared, it shows later changes made to the same object by its
    // other holders.
    std::shared_ptr<LocalTreasureBags> treasureBags;
    TRACED(treasureBags);
};
struct Req_GetTreasureBags : GameRequest<eLocalProtocol::GetTreasureBags, Res_GetTreasureBags> {};

struct Res_UnlockTreasureBag : Res_LocalData {
    // 0 is also the index of the first bag, so the default cannot be told from an unlock of that
    // bag.
    int unlockIndex = 0;
    LocalItemPtr gold;
    TRACED(unlockIndex, gold);
};
struct Req_UnlockTreasureBag : GameRequest<eLocalProtocol::UnlockTreasureBag, Res_UnlockTreasureBag> {};

struct Res_ReceiveTreasureBagItems : Res_LocalData {
    AddItemResults addItemResults;
    TRACED(addItemResults);
};
struct Req_ReceiveTreasureBagItems : GameRequest<eLocalProtocol::ReceiveTreasureBagItems, Res_ReceiveTreasureBagItems> {
    // Counts by item id.
    OrderedMap<int, int> items;
    TRACED(items);
};

} // namespace Game
