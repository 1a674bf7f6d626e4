/*
 * Answers ranking requests from the local player data: the point is read from and zeroed in
 * LocalRankingData, while a reward is paid in gems through addCurrency, whose result goes into the
 * reply. Each handler is registered right after its definition.
 */
#include "game/server/data/PlayerDatas.h"
#include "game/server/packet/RankingPackets.h"
#include "game/server/protocol/LocalProtocol.h"

namespace Game {
namespace {

struct LocalProtocolGetRankingPoint : LocalProtocol<Req_GetRankingPoint> {
    Response answer(const Request&) override { return {.point = getData<LocalRankingData>().point()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetRankingPoint);

struct LocalProtocolResetRankingPoint : LocalProtocol<Req_ResetRankingPoint> {
    Response answer(const Request&) override {
        getData<LocalRankingData>().setPoint(0);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolResetRankingPoint);

struct LocalProtocolReceiveRankingReward : LocalProtocol<Req_ReceiveRankingReward> {
    Response answer(const Request& req) override { return {.gem = addCurrency(eCurrency::Gem, req.rewardGem)}; }
};
REGISTER_PROTOCOL(LocalProtocolReceiveRankingReward);

} // namespace
} // namespace Game
