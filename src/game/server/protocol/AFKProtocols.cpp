/*
 * Answers the requests about the AFK state and the treasure bags, which both live in LocalAFKData.
 * Reading the status first brings it up to date, and entering AFK sets up its cool time. Unlocking
 * a bag costs gold, while handing over the items is a separate request that carries its own item
 * list.
 */
#include "game/server/packet/AFKPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/lobby/AFKTables.h"
#include "game/table/lobby/ItemTables.h"

namespace Game {
namespace {

struct LocalProtocolGetAFKStatus : LocalProtocol<Req_GetAFKStatus> {
    Response answer(const Request&) override {
        auto& afk = getData<LocalAFKData>();
        // Runs before the three reads below, so that status, cool time and start time all show the
        // state after the check.
        afk.checkStatus();
        return {.status = afk.status(), .coolTime = afk.coolTime(), .startTime = afk.startTime()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetAFKStatus);

struct LocalProtocolEnterAFK : LocalProtocol<Req_EnterAFK> {
    Response answer(const Request&) override {
        getData<LocalAFKData>().setReadyCoolTime();
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolEnterAFK);

struct LocalProtocolGetTreasureBags : LocalProtocol<Req_GetTreasureBags> {
    Response answer(const Request&) override { return {.treasureBags = getData<LocalAFKData>().treasureBags()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetTreasureBags);

struct LocalProtocolUnlockTreasureBag : LocalProtocol<Req_UnlockTreasureBag> {
    Response answer(const Request&) override {
        LocalTreasureBags& bags = *getData<LocalAFKData>().treasureBags();
        // Tested before the payment, so a player with no bag left to open is refused without
        // losing gold.
        if (bags.isAllOpen())
            return error(eLocalProtocolError::TreasureBagAllOpen);
        Response res;
        // tryUseCurrency needs somewhere to report a newly cleared mission; here the value stays
        // local to the call.
        bool isNewClearMission = false;
        const int price = tableOf<AFKSettingTable>().getIntValue(AFKSettingRow::eType::TreasureBagUnlockGold);
        if (!tryUseCurrency(eCurrency::Gold, price, res.gold, isNewClearMission))
            return error(eLocalProtocolError::NotEnoughGold);
        // Comes after the payment, so a refusal for lack of gold leaves the bags as they were.
        res.unlockIndex = bags.unlock();
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUnlockTreasureBag);

struct LocalProtocolReceiveTreasureBagItems : LocalProtocol<Req_ReceiveTreasureBagItems> {
    Response answer(const Request& req) override {
        // All ids are looked up before anything is added. With one loop, an unknown third id would
        // refuse the request after the first two items had been granted. An empty list passes and
        // adds nothing.
        for (const auto& [id, count] : req.items)
            if (!findRow<ItemRow>(id))
                return error(eLocalProtocolError::FailedFindRow);
        Response res;
        for (const auto& [id, count] : req.items)
            addItem(id, count, &res.addItemResults);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveTreasureBagItems);

} // namespace
} // namespace Game
