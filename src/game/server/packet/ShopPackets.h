/*
 * Reads the draw, currency, general and package shops, buys from the last three, and renews,
 * expires or removes what they offer. Req_GetShop brings all four at once, and narrower requests
 * read a single shop or offer. Each shop has its own way to name an offer: shop type and id for
 * currency, an index for the general shop, a package id for packages. Some pointers in the answers
 * are null in ordinary cases, so a reader tests them first.
 */
#pragma once

#include "game/common/ItemEnums.h"
#include "game/common/ItemResults.h"
#include "game/server/member/LocalGeneralShop.h"
#include "game/server/member/LocalPackageShop.h"
#include "game/server/member/LocalShopCounters.h"
#include "game/server/packet/GamePacket.h"

// The currency, general and package shops. An order item is the currency that was paid.
namespace Game {

struct Res_GetShop : Res_GameData {
    std::shared_ptr<LocalDrawShop> drawShop;
    std::shared_ptr<LocalCurrencyShop> currencyShop;
    std::shared_ptr<LocalGeneralShop> generalShop;
    std::shared_ptr<LocalPackageShop> packageShop;
    LocalItemPtr gem;
    LocalItemPtr gold;
    // A number copied into the answer, while the shops beside it are shared records that can
    // change after it was sent.
    int lastClearStageId = 0;
    TRACED(drawShop, currencyShop, generalShop, packageShop, gem, gold, lastClearStageId);
};
struct Req_GetShop : GameRequest<eLocalProtocol::GetShop, Res_GetShop> {};

// For an offer that is not an advert, currencyShop stays null, and a front keeps the shop it
// already has instead of replacing it with nothing.
struct Res_BuyCurrencyShopItem : Res_GameData {
    eOrderType orderType{};
    LocalItemPtr orderItem;
    LocalItemPtr buyCurrency;
    // Only for an advert offer.
    std::shared_ptr<LocalCurrencyShop> currencyShop;
    TRACED(orderType, orderItem, buyCurrency, currencyShop);
};
// The id is sent together with the shop type, so a caller sets both; the type left unset goes out
// as zero.
struct Req_BuyCurrencyShopItem : GameRequest<eLocalProtocol::BuyCurrencyShopItem, Res_BuyCurrencyShopItem> {
    eShop shopType{};
    int shopId = 0;
    TRACED(shopType, shopId);
};

struct Res_GetCurrencyShopDailyAdViewCount : Res_GameData {
    // A snapshot: views counted after the answer do not show in it.
    int dailyAdViewCount = 0;
    TRACED(dailyAdViewCount);
};
struct Req_GetCurrencyShopDailyAdViewCount
    : GameRequest<eLocalProtocol::GetCurrencyShopDailyAdViewCount, Res_GetCurrencyShopDailyAdViewCount> {
    eShop shopType{};
    TRACED(shopType);
};

struct Res_BuyNoAds : Res_LocalData {};
// Has no parameters; the protocol id is the whole request.
struct Req_BuyNoAds : GameRequest<eLocalProtocol::BuyNoAds, Res_BuyNoAds> {};

struct Res_GetGeneralShop : Res_GameData {
    std::shared_ptr<LocalGeneralShop> generalShop;
    TRACED(generalShop);
};
struct Req_GetGeneralShop : GameRequest<eLocalProtocol::GetGeneralShop, Res_GetGeneralShop> {};

// Derives from Res_LocalData and answers with a plain bool. The reset is a protocol of its own,
// with an answer that adds no fields.
struct Res_IsGeneralShopAutoRenewaled : Res_LocalData {
    bool isAutoRenewaled = false;
    TRACED(isAutoRenewaled);
};
struct Req_IsGeneralShopAutoRenewaled
    : GameRequest<eLocalProtocol::IsGeneralShopAutoRenewaled, Res_IsGeneralShopAutoRenewaled> {};

struct Res_ResetGeneralShopAutoRenewaled : Res_LocalData {};
struct Req_ResetGeneralShopAutoRenewaled
    : GameRequest<eLocalProtocol::ResetGeneralShopAutoRenewaled, Res_ResetGeneralShopAutoRenewaled> {};

// A renewal with isManual false leaves manualPriceItem null, so code shared by both kinds of
// renewal tests it before showing a price. The renewed shop comes in the same answer, so no second
// request is needed to read it.
struct Res_RenewalGeneralShopItems : Res_GameData {
    std::shared_ptr<LocalGeneralShop> generalShop;
    // Null for a timed renewal.
    LocalItemPtr manualPriceItem;
    LocalItemPtr gem;
    LocalItemPtr gold;
    TRACED(generalShop, manualPriceItem, gem, gold);
};
struct Req_RenewalGeneralShopItems : GameRequest<eLocalProtocol::RenewalGeneralShopItems, Res_RenewalGeneralShopItems> {
    // False by default, so the timed renewal is what an unfilled request asks for.
    bool isManual = false;
    TRACED(isManual);
};

// What was bought is told by plain numbers, an id and a count, while what was paid is told by an
// item record.
struct Res_BuyGeneralShopItem : Res_GameData {
    int itemId = 0;
    int itemCount = 0;
    LocalItemPtr orderItem;
    int generalShopId = 0;
    TRACED(itemId, itemCount, orderItem, generalShopId);
};
struct Req_BuyGeneralShopItem : GameRequest<eLocalProtocol::BuyGeneralShopItem, Res_BuyGeneralShopItem> {
    // Picks the offer by index, while the answer names a generalShopId; one must not be used in
    // place of the other.
    int itemShopIndex = 0;
    TRACED(itemShopIndex);
};

struct Res_GetPackageShop : Res_GameData {
    std::shared_ptr<LocalPackageShop> packageShop;
    int lastClearStageId = 0;
    TRACED(packageShop, lastClearStageId);
};
struct Req_GetPackageShop : GameRequest<eLocalProtocol::GetPackageShop, Res_GetPackageShop> {};

struct Res_GetPackageShopItem : Res_GameData {
    std::shared_ptr<LocalPackageShopItem> packageShopItem;
    TRACED(packageShopItem);
};
struct Req_GetPackageShopItem : GameRequest<eLocalProtocol::GetPackageShopItem, Res_GetPackageShopItem> {
    int packageShopId = 0;
    TRACED(packageShopId);
};

struct Res_GetPackageShopItems : Res_GameData {
    // The vector is the answer's own, while its entries are the shared records of the offers.
    std::vector<std::shared_ptr<LocalPackageShopItem>> packageShopItems;
    TRACED(packageShopItems);
};
struct Req_GetPackageShopItems : GameRequest<eLocalProtocol::GetPackageShopItems, Res_GetPackageShopItems> {
    // Takes several ids in one request, where Req_GetPackageShopItem takes one. It starts empty,
    // so the caller has to fill it.
    std::vector<int> packageShopIds;
    TRACED(packageShopIds);
};

struct Res_CheckPackageShopItem : Res_GameData {
    std::shared_ptr<LocalPackageShopItem> packageShopItem;
    LocalItemPtr bonusGem;
    TRACED(packageShopItem, bonusGem);
};
struct Req_CheckPackageShopItem : GameRequest<eLocalProtocol::CheckPackageShopItem, Res_CheckPackageShopItem> {
    int packageShopId = 0;
    TRACED(packageShopId);
};

// Returns the whole package shop, where Res_RemovePackageShopItem returns only an id. After an
// expiry a front can show the shop from the answer; after a removal it has just the id to go by.
struct Res_ExpiredPackageShopItem : Res_GameData {
    std::shared_ptr<LocalPackageShop> packageShop;
    TRACED(packageShop);
};
struct Req_ExpiredPackageShopItem : GameRequest<eLocalProtocol::ExpiredPackageShopItem, Res_ExpiredPackageShopItem> {
    int packageShopId = 0;
    TRACED(packageShopId);
};

struct Res_RemovePackageShopItem : Res_GameData {
    int packageShopId = 0;
    TRACED(packageShopId);
};
struct Req_RemovePackageShopItem : GameRequest<eLocalProtocol::RemovePackageShopItem, Res_RemovePackageShopItem> {
    int packageShopId = 0;
    TRACED(packageShopId);
};

// A null packageShopItem does not mean that the purchase failed. If one unit was left and it is
// bought, the offer leaves the shop and the pointer is null, while addResults still tells what was
// gained and orderItem what was paid with.
struct Res_BuyPackageShopItem : Res_GameData {
    // Null when it sold out and left the shop.
    std::shared_ptr<LocalPackageShopItem> packageShopItem;
    LocalItemPtr orderItem;
    AddItemResults addResults;
    TRACED(packageShopItem, orderItem, addResults);
};
struct Req_BuyPackageShopItem : GameRequest<eLocalProtocol::BuyPackageShopItem, Res_BuyPackageShopItem> {
    int packageShopId = 0;
    TRACED(packageShopId);
};

} // namespace Game
