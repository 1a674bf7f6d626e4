/*
 * Answers the requests that list missions and pay out their rewards. Each request names a mission
 * class, which selects the saved missions and, for a single reward, the table to read. A payout
 * looks up the saved state and the row first, refuses a reward already received, and then grants
 * currency and marks the reward. Daily and weekly missions also feed the season pass and the
 * ranking, while account missions pay gems.
 */
#include "game/common/GameHelper.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/packet/MissionPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/lobby/MissionTables.h"

namespace Game {
namespace {

// Null for a value that is no class.
std::shared_ptr<LocalMissions> missionsOf(eMissionClass missionClass) {
    return GameLocalProtocol::getData<LocalMissionData>().getMissions(missionClass);
}

struct LocalProtocolGetMissions : LocalProtocol<Req_GetMissions> {
    Response answer(const Request& req) override {
        const auto missions = missionsOf(req.missionClass);
        if (!missions)
            return error(eLocalProtocolError::FailedFindRow);
        return {.missions = missions};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetMissions);

struct LocalProtocolGetAllMissions : LocalProtocol<Req_GetAllMissions> {
    Response answer(const Request&) override {
        return {.dailyMissions = missionsOf(eMissionClass::Daily),
                .weeklyMissions = missionsOf(eMissionClass::Weekly),
                .accountMissions = missionsOf(eMissionClass::Account)};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetAllMissions);

struct LocalProtocolReceiveMissionReward : LocalProtocol<Req_ReceiveMissionReward> {
    Response answer(const Request& req) override {
        const auto missions = missionsOf(req.missionClass);
        const auto mission = missions ? missions->findMember(req.missionId) : nullptr;
        const auto table = GameTableHelper::instance().getTable(GameHelper::missionClassToTable(req.missionClass));
        // The mission must exist both in the save and in the table, since its state comes from one
        // and its reward from the other. An unknown class leaves `mission` null and stops here
        // before the table is used.
        if (!mission || !table->existRow(req.missionId))
            return error(eLocalProtocolError::FailedFindRow);
        if (!mission->isClear())
            return error(eLocalProtocolError::NotClearMission);
        // Together with setReceivedReward below, this keeps a repeated request from paying twice.
        if (mission->isReceivedReward())
            return error(eLocalProtocolError::AlreadyReceivedReward);

        // Gold is paid for every class. The checks are all done by now, so nothing after this line
        // refuses.
        Response res{.gold = addCurrency(eCurrency::Gold, table->getRow<MissionRow>(req.missionId)->rewardGold())};
        // Only account rows carry gems, so the row is read again here as its own type.
        if (req.missionClass == eMissionClass::Account) {
            res.gem = addCurrency(eCurrency::Gem, rowOf<AccountMissionRow>(req.missionId)->rewardGem());
        } else {
            // Account is handled above, so what is not daily here is treated as weekly.
            const bool isDaily = req.missionClass == eMissionClass::Daily;
            addSeasonPassReservedExp(isDaily ? eSeasonPassExp::ClearDailyMission : eSeasonPassExp::ClearWeeklyMission);
            addRankingPoint(isDaily ? eRankingPoint::ClearDailyMission : eRankingPoint::ClearWeeklyMission);
        }
        mission->setReceivedReward();
        res.clearCount = missions->getClearCount();
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveMissionReward);

struct LocalProtocolReceiveAdditionalMissionReward : LocalProtocol<Req_ReceiveAdditionalMissionReward> {
    Response answer(const Request& req) override {
        const auto missions = missionsOf(req.missionClass);
        const auto row = findRow<AdditionalMissionRewardRow>(req.additionalMissionRewardId);
        // Reward rows of all classes are found by id alone. Comparing the types keeps a weekly row
        // from being claimed through a daily request.
        if (!missions || !row || row->rewardType() != missions->additionalMissionReward().additionalMissionRewardType())
            return error(eLocalProtocolError::FailedFindRow);
        if (missions->additionalMissionReward().isReceived(row->id()))
            return error(eLocalProtocolError::AlreadyReceivedReward);
        // Recorded under the row's id, which the check above looks for on the next request.
        missions->additionalMissionReward().addReceived(row->id());
        return {.gem = addCurrency(eCurrency::Gem, row->rewardGem())};
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveAdditionalMissionReward);

} // namespace
} // namespace Game
