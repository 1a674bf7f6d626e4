/*
 * Reads the missions of one class or of all three, and claims the reward of a mission or an
 * additional reward. Both claims send the mission class together with an id.
 */
#pragma once

#include "game/common/ProgressEnums.h"
#include "game/server/member/LocalMission.h"
#include "game/server/packet/GamePacket.h"

// The missions and their rewards.
namespace Game {

struct Res_GetMissions : Res_GameData {
    std::shared_ptr<LocalMissions> missions;
    TRACED(missions);
};
struct Req_GetMissions : GameRequest<eLocalProtocol::GetMissions, Res_GetMissions> {
    eMissionClass missionClass{};
    TRACED(missionClass);
};

// Has one pointer for each class and no map, so a further class would need a field here and a
// place in the trace list.
struct Res_GetAllMissions : Res_GameData {
    std::shared_ptr<LocalMissions> dailyMissions;
    std::shared_ptr<LocalMissions> weeklyMissions;
    std::shared_ptr<LocalMissions> accountMissions;
    TRACED(dailyMissions, weeklyMissions, accountMissions);
};
struct Req_GetAllMissions : GameRequest<eLocalProtocol::GetAllMissions, Res_GetAllMissions> {};

// A daily or weekly claim leaves gem null, so a reader tests it first.
struct Res_ReceiveMissionReward : Res_GameData {
    LocalItemPtr gold;
    // Only for an account mission.
    LocalItemPtr gem;
    // Cleared and claimed.
    int clearCount = 0;
    TRACED(gold, gem, clearCount);
};
struct Req_ReceiveMissionReward : GameRequest<eLocalProtocol::ReceiveMissionReward, Res_ReceiveMissionReward> {
    eMissionClass missionClass{};
    int missionId = 0;
    TRACED(missionClass, missionId);
};

struct Res_ReceiveAdditionalMissionReward : Res_GameData {
    LocalItemPtr gem;
    TRACED(gem);
};
struct Req_ReceiveAdditionalMissionReward
    : GameRequest<eLocalProtocol::ReceiveAdditionalMissionReward, Res_ReceiveAdditionalMissionReward> {
    eMissionClass missionClass{};
    // The id of a reward, not of a mission as in Req_ReceiveMissionReward.
    int additionalMissionRewardId = 0;
    TRACED(missionClass, additionalMissionRewardId);
};

} // namespace Game
