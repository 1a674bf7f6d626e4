/*
 * Sells currency, general shop items and renewals of the general shop, and reports the state of
 * the shops. The handlers reach the shops through getShopData(). A purchase looks up its offer and
 * item first, then takes the price (or counts an ad view), and grants the goods last, so that an
 * error returns before anything is given.
 */
#include "game/server/data/InventoryDatas.h"
#include "game/server/packet/ShopPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/ShopTables.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {
namespace {

struct LocalProtocolGetShop : LocalProtocol<Req_GetShop> {
    Response answer(const Request&) override {
        const LocalShopData& shop = getShopData();
        // Both checks run before the reply is put together, so that it shows the shops as the
        // checks leave them.
        shop.generalShop()->checkAutoRenwalCoolTime();
        shop.packageShop()->checkExpired();
        return {.drawShop = shop.drawShop(),
                .currencyShop = shop.currencyShop(),
                .generalShop = shop.generalShop(),
                .packageShop = shop.packageShop(),
                .gem = getCurrency(eCurrency::Gem),
                .gold = getCurrency(eCurrency::Gold),
                .lastClearStageId = getStageStatus()->lastClearStageId()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetShop);

// The purchase is the store's business, and leaves nothing to record.
struct LocalProtocolBuyNoAds : LocalProtocol<Req_BuyNoAds> {
    Response answer(const Request&) override { return {}; }
};
REGISTER_PROTOCOL(LocalProtocolBuyNoAds);

struct LocalProtocolGetCurrencyShopDailyAdViewCount : LocalProtocol<Req_GetCurrencyShopDailyAdViewCount> {
    Response answer(const Request& req) override {
        return {.dailyAdViewCount = getShopData().currencyShop()->getAdViewCount(req.shopType)};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetCurrencyShopDailyAdViewCount);

struct LocalProtocolBuyCurrencyShopItem : LocalProtocol<Req_BuyCurrencyShopItem> {
    Response answer(const Request& req) override {
        // An unknown shop type gives no table and an unknown id no row. Both are refused here, so
        // getRow is called just for an id that exists.
        const auto offers = GameTableHelper::instance().getCurrencyShopTable(req.shopType);
        if (!offers || !offers->existRow(req.shopId))
            return error(eLocalProtocolError::FailedFindRow);
        const auto offer = offers->getRow(req.shopId);
        const auto item = findRow<ItemRow>(offer->itemId());
        // The item's subtype is cast to eCurrency further down, which makes sense for a currency
        // item alone. A table row that offers another kind of item is logged and refused before
        // anything is paid.
        if (!item || !item->isCurrency()) {
            Logx::error("Failed BuyCurrencyShopItem, buy item is not currency");
            return error(eLocalProtocolError::FailedFindItem);
        }

        Response res{.orderType = offer->orderType()};
        // An ad offer costs one of the day's views for its shop type, another offer costs its
        // order currency. With a limit of 3, view counts of 0, 1 and 2 pass and a count of 3 is
        // refused. The currencyShop part of the reply is filled for ads alone.
        if (offer->isAd()) {
            res.currencyShop = getShopData().currencyShop();
            const int limit = tableOf<ShopSettingTable>().getCurrencyShopDailyAdLimit(req.shopType);
            if (res.currencyShop->getAdViewCount(req.shopType) >= limit)
                return error(eLocalProtocolError::NotAnyMoreShowAd);
            res.currencyShop->incAdShowCount(req.shopType);
        } else if (!tryUseCurrency(offer->orderType(), offer->orderPrice(), res.orderItem, res.isNewClearMission)) {
            return error(eLocalProtocolError::NotEnoughCurrency);
        }
        // Reached once the view is counted or the price is paid.
        res.buyCurrency = addCurrency(static_cast<eCurrency>(item->subType()), offer->itemAmount());
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolBuyCurrencyShopItem);

struct LocalProtocolGetGeneralShop : LocalProtocol<Req_GetGeneralShop> {
    Response answer(const Request&) override { return {.generalShop = getShopData().generalShop()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetGeneralShop);

struct LocalProtocolIsGeneralShopAutoRenewaled : LocalProtocol<Req_IsGeneralShopAutoRenewaled> {
    Response answer(const Request&) override {
        // Reading leaves the flag as it is; clearing it takes the separate reset request.
        return {.isAutoRenewaled = getShopData().generalShop()->isAutoRenewaled()};
    }
};
REGISTER_PROTOCOL(LocalProtocolIsGeneralShopAutoRenewaled);

struct LocalProtocolResetGeneralShopAutoRenewaled : LocalProtocol<Req_ResetGeneralShopAutoRenewaled> {
    Response answer(const Request&) override {
        getShopData().generalShop()->setAutoRenewaled(false);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolResetGeneralShopAutoRenewaled);

struct LocalProtocolRenewalGeneralShopItems : LocalProtocol<Req_RenewalGeneralShopItems> {
    Response answer(const Request& req) override {
        const auto shop = getShopData().generalShop();
        Response res{.generalShop = shop, .gem = getCurrency(eCurrency::Gem), .gold = getCurrency(eCurrency::Gold)};
        // A manual renewal costs gems and has a daily limit, while an automatic one is free but
        // has to wait for the cool time. The limit is checked before the payment, so a player who
        // has reached it isn't charged.
        if (req.isManual) {
            if (shop->manualRenewalCount() >= getSetting(ShopSettingRow::eType::GeneralShopRenewalDailyLimit))
                return error(eLocalProtocolError::NoMoreManualRenewal);
            const int price = getSetting(ShopSettingRow::eType::GeneralShopRenewalPrice);
            if (!tryUseCurrency(eCurrency::Gem, price, res.manualPriceItem, res.isNewClearMission))
                return error(eLocalProtocolError::NotEnoughGem);
            shop->manualRenewal();
        } else {
            // The time is checked again here, so asking for an automatic renewal early changes
            // nothing.
            if (TimeHelper::isCoolTime(shop->renewalCoolTime()))
                return error(eLocalProtocolError::IsStillCoolTime);
            shop->autoRenewal();
        }
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolRenewalGeneralShopItems);

struct LocalProtocolBuyGeneralShopItem : LocalProtocol<Req_BuyGeneralShopItem> {
    Response answer(const Request& req) override {
        const auto offer = getShopData().generalShop()->getItem(req.itemShopIndex);
        // The item must have a table row as well, and this is settled before the price is taken.
        if (!offer || !findRow<ItemRow>(offer->itemId()))
            return error(eLocalProtocolError::FailedFindItem);
        Response res{
            .itemId = offer->itemId(), .itemCount = offer->itemCount(), .generalShopId = offer->generalShopId()};
        if (!tryUseCurrency(offer->orderType(), offer->orderPrice(), res.orderItem, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughCurrency);

        offer->setSoldOut();
        // Of these results the reply needs just the new package shop ids, since it already has the
        // item and count from the offer.
        AddItemResults results;
        addItem(offer->itemId(), offer->itemCount(), &results);
        res.newPackageShopIds = results.newPackageShopIds;
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolBuyGeneralShopItem);

} // namespace
} // namespace Game
