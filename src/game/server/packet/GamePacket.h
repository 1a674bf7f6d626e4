#pragma once

#include "game/server/packet/eLocalProtocol.h"
#include "zelnor/store/LocalDataPacket.h"
#include "zelnor/store/LocalItem.h"

// Lists the fields of a record for traces. Unlike a field list, it costs nothing to compile where it is not used.
#define TRACED(...)                                                                                                    \
    void traceFields(auto&& trace) const {                                                                             \
        trace(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }                                                                                                                  \
    static_assert(true)

namespace Game {
using namespace Zelnor;

// The base of a request record. Its answer's shared pointers are the live records of the saved state, not copies.
template <eLocalProtocol Id, class Answer>
struct GameRequest : Req_LocalData {
    using Response = Answer;
    static constexpr eLocalProtocol protocol = Id;

    GameRequest() : Req_LocalData(Id) {}
};

// An answer that can tell of cleared missions and of unlocked packages, which the front then announces.
struct Res_GameData : Res_LocalData {
    bool isNewClearMission = false;
    OrderedSet<int> newPackageShopIds;
};

} // namespace Game
