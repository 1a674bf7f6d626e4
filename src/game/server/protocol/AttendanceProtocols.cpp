/*
 * Answers the attendance requests and pays the daily gems of the gem subscription. Both paying
 * handlers can add those gems: the attendance reward does so when the request says there is a
 * subscription, and the subscription reward does so when today's attendance has already been
 * received. The two reading requests run the monthly check first; receiving a reward does not.
 */
#include "game/server/data/RewardDatas.h"
#include "game/server/packet/AttendancePackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/ShopTables.h"

namespace Game {
namespace {

const std::shared_ptr<LocalAttendance>& attendance() {
    return GameLocalProtocol::getData<LocalAttendanceData>().attendance();
}

struct LocalProtocolGetAttendance : LocalProtocol<Req_GetAttendance> {
    Response answer(const Request&) override {
        // Has to come before the response is built, so that a new month is not shown with the old
        // one's days.
        attendance()->checkMonthlyReset();
        return {.attendance = attendance()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetAttendance);

struct LocalProtocolResetAttendance : LocalProtocol<Req_ResetAttendance> {
    Response answer(const Request&) override {
        attendance()->checkMonthlyReset();
        return {.attendance = attendance()};
    }
};
REGISTER_PROTOCOL(LocalProtocolResetAttendance);

struct LocalProtocolReceiveAttendanceReward : LocalProtocol<Req_ReceiveAttendanceReward> {
    Response answer(const Request& req) override {
        // The reward day doubles as the row id, and a day without a row means there is nothing to
        // receive.
        const auto row = findRow<AttendanceRow>(attendance()->getRewardDay());
        if (!row)
            return error(eLocalProtocolError::NotRewardToReceive);
        Response res{.day = row->day()};
        addItem(row->rewardId(), row->rewardValue(), &res.addItemResults);
        // Copied out of the item results into the response's own field, so it must follow addItem,
        // which fills them.
        res.newPackageShopIds = res.addItemResults.newPackageShopIds;
        // Marked only after the lookup has succeeded, so a refused request does not use up the
        // day.
        attendance()->setReceive(row->day());
        if (req.isGemSubscription)
            res.subscriptionGem = addCurrency(eCurrency::Gem, rowOf<GemSubscriptionRow>(1)->dailyGem());
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveAttendanceReward);

struct LocalProtocolReceiveGemSubscriptionReward : LocalProtocol<Req_ReceiveGemSubscriptionReward> {
    Response answer(const Request&) override {
        const auto row = rowOf<GemSubscriptionRow>(1);
        // Otherwise today's gems are still to come, with the attendance reward.
        const int todaysGem = attendance()->isReceivedTodayReward() ? row->dailyGem() : 0;
        // If today's attendance was already received, the immediate and daily amounts are paid
        // together: 100 and 20 would give 120, otherwise 100.
        return {.gem = addCurrency(eCurrency::Gem, row->immediateGame() + todaysGem)};
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveGemSubscriptionReward);

} // namespace
} // namespace Game
