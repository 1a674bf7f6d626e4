/*
 * Answers the requests about package offers: reading, checking, buying and removing them. A
 * package has to be checked, which pays a gem bonus, before it can be bought. Buying takes the
 * price, grants the contents through addItem and counts the order, which can end the offer. All
 * handlers work on the one package shop that packages() returns.
 */
#include "game/server/data/InventoryDatas.h"
#include "game/server/packet/ShopPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/lobby/ShopTables.h"

namespace Game {
namespace {

LocalPackageShop& packages() {
    return *GameLocalProtocol::getShopData().packageShop();
}

struct LocalProtocolGetPackageShop : LocalProtocol<Req_GetPackageShop> {
    Response answer(const Request&) override {
        return {.packageShop = getShopData().packageShop(), .lastClearStageId = getStageStatus()->lastClearStageId()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetPackageShop);

struct LocalProtocolGetPackageShopItem : LocalProtocol<Req_GetPackageShopItem> {
    Response answer(const Request& req) override { return {.packageShopItem = packages().findItem(req.packageShopId)}; }
};
REGISTER_PROTOCOL(LocalProtocolGetPackageShopItem);

struct LocalProtocolGetPackageShopItems : LocalProtocol<Req_GetPackageShopItems> {
    Response answer(const Request& req) override {
        Response res;
        // One entry is added per requested id, in the same order, so the caller can match them by
        // position.
        for (const int id : req.packageShopIds)
            res.packageShopItems.push_back(packages().findItem(id));
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolGetPackageShopItems);

struct LocalProtocolCheckPackageShopItem : LocalProtocol<Req_CheckPackageShopItem> {
    Response answer(const Request& req) override {
        const auto package = packages().findItem(req.packageShopId);
        if (!package)
            return error(eLocalProtocolError::FailedFindPackageShopItem);
        // The bonus belongs to the first check only; a second request stops here before any gems
        // are added.
        if (package->isChecked())
            return error(eLocalProtocolError::AlreadyCheck);
        package->check();
        return {.packageShopItem = package,
                .bonusGem = addCurrency(eCurrency::Gem, getSetting(ShopSettingRow::eType::PackageShopCheckBonusGem))};
    }
};
REGISTER_PROTOCOL(LocalProtocolCheckPackageShopItem);

struct LocalProtocolBuyPackageShopItem : LocalProtocol<Req_BuyPackageShopItem> {
    Response answer(const Request& req) override {
        const auto package = packages().findItem(req.packageShopId);
        if (!package)
            return error(eLocalProtocolError::FailedFindPackageShopItem);
        // Checking is a separate request, so a purchase cannot skip it.
        if (!package->isChecked())
            return error(eLocalProtocolError::NeedToCheckFirst);
        const auto row = findRow<PackageShopRow>(req.packageShopId);
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);
        // Tested before payment, so a package at its order limit costs nothing.
        if (package->isSoldOut(row->orderLimit()))
            return error(eLocalProtocolError::NoMoreBuy);
        Response res;
        // The last step that can refuse. An order type without a currency passes as free and
        // leaves `orderItem` null.
        if (!tryUseCurrency(row->orderType(), row->orderValue(), res.orderItem, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughCurrency);

        // Each item adds to the same results, so the response lists the contents of the whole
        // package.
        for (const PackageShopRow::Item& item : row->items())
            addItem(item.id, item.count, &res.addResults);
        // Equipment in the package can unlock further packages. Their ids are copied to the
        // response's own field, where other handlers report them too.
        res.newPackageShopIds = res.addResults.newPackageShopIds;
        package->incOrderCount();
        // Asked again because the order just counted may have been the last. With a limit of 1,
        // the first purchase uses up a time-limited package: it is removed and `packageShopItem`
        // stays null. One without a time limit stays in the shop and is returned.
        if (package->isSoldOut(row->orderLimit()) && row->isTimeLimit())
            packages().removeItem(req.packageShopId);
        else
            res.packageShopItem = package;
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolBuyPackageShopItem);

struct LocalProtocolExpiredPackageShopItem : LocalProtocol<Req_ExpiredPackageShopItem> {
    Response answer(const Request& req) override {
        // Only a package that is present and still running is refused. An id that is already gone
        // succeeds, so repeating the request does no harm.
        if (const auto package = packages().findItem(req.packageShopId); package && !package->isExpired())
            return error(eLocalProtocolError::NotExpiredPackageShopItem);
        packages().removeItem(req.packageShopId);
        return {.packageShop = getShopData().packageShop()};
    }
};
REGISTER_PROTOCOL(LocalProtocolExpiredPackageShopItem);

struct LocalProtocolRemovePackageShopItem : LocalProtocol<Req_RemovePackageShopItem> {
    Response answer(const Request& req) override {
        // Unlike the expiry request, this one treats an unknown id as an error.
        if (!packages().findItem(req.packageShopId))
            return error(eLocalProtocolError::FailedFindPackageShopItem);
        packages().removeItem(req.packageShopId);
        return {.packageShopId = req.packageShopId};
    }
};
REGISTER_PROTOCOL(LocalProtocolRemovePackageShopItem);

} // namespace
} // namespace Game
