/*
 * Serves the season pass out of the player's local data: fetching and resetting it, unlocking
 * premium, buying experience and taking rewards. The handlers reach the pass through seasonPass()
 * and put that same object in their replies, so a change made after the reply is built still shows
 * in it. The two reward handlers check what may be taken and leave the granting to receive().
 */
#include "game/server/data/RewardDatas.h"
#include "game/server/packet/SeasonPassPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/lobby/SeasonPassTables.h"

namespace Game {
namespace {

const std::shared_ptr<LocalSeasonPass>& seasonPass() {
    return GameLocalProtocol::getData<LocalSeasonPassData>().seasonPass();
}

// Adds the row's reward for one track to the player's items, then records the level as received,
// which isReceived() is later asked about. Nothing is checked here, so a caller must first have
// ruled out a level already taken. One results object may serve several calls, as when all rewards
// are taken at once.
void receive(const SeasonPassRewardRow& row, eSeasonPass track, AddItemResults& results) {
    const IdCount reward = row.getReward(track);
    GameLocalProtocol::addItem(reward.id, reward.count, &results);
    seasonPass()->addReceiveRewardLevel(track, row.level());
}

struct LocalProtocolGetSeasonPass : LocalProtocol<Req_GetSeasonPass> {
    Response answer(const Request& req) override {
        if (!req.isOnlyGetSeasonPasss) {
            // The reset check comes before the reserved experience is applied, so that the
            // experience goes to the pass as the check leaves it. A request with
            // isOnlyGetSeasonPasss set skips both steps.
            seasonPass()->checkReset();
            seasonPass()->applyReservedExp();
        }
        return {.seasonPass = seasonPass()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetSeasonPass);

struct LocalProtocolResetSeasonPass : LocalProtocol<Req_ResetSeasonPass> {
    Response answer(const Request&) override {
        seasonPass()->checkReset();
        return {.seasonPass = seasonPass()};
    }
};
REGISTER_PROTOCOL(LocalProtocolResetSeasonPass);

struct LocalProtocolBuyPremiumPass : LocalProtocol<Req_BuyPremiumPass> {
    Response answer(const Request&) override {
        if (seasonPass()->isActivePremium())
            return error(eLocalProtocolError::AlreadyBuyPremiumPass);
        seasonPass()->setActivePremium();
        return {.seasonPass = seasonPass()};
    }
};
REGISTER_PROTOCOL(LocalProtocolBuyPremiumPass);

struct LocalProtocolBuySeasonPassExp : LocalProtocol<Req_BuySeasonPassExp> {
    Response answer(const Request&) override {
        Response res{.seasonPass = seasonPass()};
        const int price = getSetting(GameSettingRow::eType::SeasonPassExpBuyGem);
        // The gems are taken before the experience is added, so a player who can't pay gets an
        // error and no experience.
        if (!tryUseCurrency(eCurrency::Gem, price, res.gem, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughGem);
        res.seasonPass->addExp(getSetting(GameSettingRow::eType::SeasonPassExpPerLevel));
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolBuySeasonPassExp);

struct LocalProtocolReceiveSeasonPassReward : LocalProtocol<Req_ReceiveSeasonPassReward> {
    Response answer(const Request& req) override {
        const auto row = tableOf<SeasonPassRewardTable>().findRow(seasonPass()->id(), req.level);
        if (!row || (req.seasonPassType != eSeasonPass::Free && req.seasonPassType != eSeasonPass::Premium))
            return error(eLocalProtocolError::FailedFindRow);
        if (seasonPass()->isReceived(req.seasonPassType, req.level))
            return error(eLocalProtocolError::AlreadyReceivedReward);
        Response res{.seasonPass = seasonPass()};
        receive(*row, req.seasonPassType, res.addItemResults);
        res.newPackageShopIds = res.addItemResults.newPackageShopIds;
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveSeasonPassReward);

struct LocalProtocolReceiveAllSeasonPassReward : LocalProtocol<Req_ReceiveAllSeasonPassReward> {
    Response answer(const Request&) override {
        Response res{.seasonPass = seasonPass()};
        const LocalSeasonPass& pass = *res.seasonPass;
        for (const auto& row : tableOf<SeasonPassRewardTable>().findRows(pass.id(), false)) {
            for (const eSeasonPass track : {eSeasonPass::Free, eSeasonPass::Premium}) {
                // The free track is open to all, the premium one needs the purchase. With the pass
                // at level 3, no premium and free level 1 taken, this grants free levels 2 and 3;
                // with premium it also grants the premium levels up to 3 not yet taken.
                const bool isOpen = track == eSeasonPass::Free || pass.isActivePremium();
                if (isOpen && row->level() <= pass.level() && !pass.isReceived(track, row->level()))
                    receive(*row, track, res.addItemResults);
            }
        }
        res.newPackageShopIds = res.addItemResults.newPackageShopIds;
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveAllSeasonPassReward);

} // namespace
} // namespace Game
