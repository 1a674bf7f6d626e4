/*
 * Sends shop requests and checks what is paid, granted or refused for currency offers, the general
 * shop and packages. Small tables fix prices and goods, and limits come from the game's settings.
 * Killing the server after a purchase shows that its result was already saved when the answer
 * came, and moving the clock opens daily limits, renewals and expiries.
 */
#include "game/server/ProtocolTest.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/table/lobby/ShopTables.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ShopProtocolsTest = ProtocolTest;

TEST_F(ShopProtocolsTest, CurrencyIsSoldForItsPriceOrGivenUpToADailyLimit) {
    // Offer 1 gives 100 gold for watching an ad, offer 2 gives 500 for 20 gems, and offer 3 gives
    // 7 for nothing.
    useTable("GoldShop", {"1 99 0 3 100 0 0", "2 1 20 3 500 0 0", "3 0 999 3 7 0 0"});
    const auto offer = [](int id) { return Req_BuyCurrencyShopItem{.shopType = eShop::Gold, .shopId = id}; };
    EXPECT_EQ(buy(offer(2), eCurrency::Gem, 20, Error::NotEnoughCurrency).buyCurrency->count(), 500);
    EXPECT_FALSE(ask(offer(3)).orderItem);

    const int limit = Server::getSetting(ShopSetting::GoldShopDailyAdLimit);
    for (int day = 0; day < 2; ++day) {
        for (int count = 0; count < limit; ++count)
            ask(offer(1));
        // The views must survive a kill, or restarting would give a fresh limit on the same day.
        killServer();
        expectRefusal(offer(1), Error::NotAnyMoreShowAd);
        // The gem shop counts its own views, so those of the gold shop don't show here.
        EXPECT_EQ(ask(Req_GetCurrencyShopDailyAdViewCount{.shopType = eShop::Gem}).dailyAdViewCount, 0);
        loginAfterDays(1);
    }
    // 500 and 7 from the first two offers, then 100 for each ad of two days.
    EXPECT_EQ(held(eCurrency::Gold), 507 + 2 * limit * 100);
}

TEST_F(ShopProtocolsTest, AnOfferThatWouldGrantNothingIsRefusedBeforePaying) {
    useTable("GemShop", {"1 2 50 11 1 0 0"});
    // Enough for the price, so the refusal can't come from a lack of gold. Item 11 is no currency,
    // which has to be noticed before paying.
    hold(eCurrency::Gold, 50);
    expectRefusal(Req_BuyCurrencyShopItem{.shopType = eShop::Gem, .shopId = 1}, Error::FailedFindItem);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("buy item is not currency")));
    expectRefusal(Req_BuyCurrencyShopItem{.shopType = eShop::Gem, .shopId = 2}, Error::FailedFindRow);
    expectRefusal(Req_BuyCurrencyShopItem{.shopType = eShop::Draw, .shopId = 1}, Error::FailedFindRow);
    expectRefusal(Req_AddCurrency{.currencyType = eCurrency::None, .currencyValue = 1}, Error::FailedFindItem);
    // The nearest indexes outside the shop on both sides.
    for (const int index : {-1, Define::GENERAL_SHOP_ITEM_COUNT})
        expectRefusal(Req_BuyGeneralShopItem{.itemShopIndex = index}, Error::FailedFindItem);
}

TEST_F(ShopProtocolsTest, TheGeneralShopSellsAndRenewsForGemsOrInTime) {
    useTable("GeneralShop", {"1 1 2 70 11 2,6"});
    const Req_RenewalGeneralShopItems manual{.isManual = true};
    const int renewalPrice = Server::getSetting(ShopSetting::GeneralShopRenewalPrice);
    for (int count = 0; count < Server::getSetting(ShopSetting::GeneralShopRenewalDailyLimit); ++count)
        buy(manual, eCurrency::Gem, renewalPrice, Error::NotEnoughGem);
    // Pays for one more renewal, so that the daily limit alone can refuse it.
    hold(eCurrency::Gem, renewalPrice);
    expectRefusal(manual, Error::NoMoreManualRenewal);

    // Price and count are read from the offer itself, since the shop fills them in when it renews.
    const auto offer = ask(Req_GetShop{}).generalShop->getItem(5);
    buy(Req_BuyGeneralShopItem{.itemShopIndex = 5}, eCurrency::Gold, offer->orderPrice(), Error::NotEnoughCurrency);
    killServer();
    EXPECT_EQ(ask(Req_GetItem{.itemId = 11}).item->count(), offer->itemCount());
    EXPECT_TRUE(ask(Req_GetShop{}).generalShop->getItem(5)->isSoldOut());
    expectRefusal(Req_RenewalGeneralShopItems{}, Error::IsStillCoolTime);

    // One second past the waiting time, when a renewal without payment is allowed and brings
    // unsold goods.
    goTo(DateTime::now().addSeconds(Server::getSetting(ShopSetting::GeneralShopRenewalTime) + 1));
    EXPECT_FALSE(ask(Req_RenewalGeneralShopItems{}).generalShop->getItem(5)->isSoldOut());
    // Stays set after the renewal until it is reset by a request of its own.
    EXPECT_TRUE(ask(Req_IsGeneralShopAutoRenewaled{}).isAutoRenewaled);
    ask(Req_ResetGeneralShopAutoRenewaled{});
    EXPECT_FALSE(ask(Req_IsGeneralShopAutoRenewaled{}).isAutoRenewaled);
}

class PackageShopTest : public ProtocolTest {
protected:
    // The first holds the equipment that unlocks the other two, which last 24 hours.
    PackageShopTest() {
        useTable("PackageShop",
                 {"71 0 0 0 2 600 1 0 0 0 101 1 11 4 0 0 0 0 0 0 0", "72 0 0 0 1 80 1 2 101 24 3 5 0 0 0 0 0 0 0 0 0",
                  "73 0 0 0 1 80 1 2 101 24 3 5 0 0 0 0 0 0 0 0 0"});
        // Put in directly, since its row names no item that would unlock it.
        block<LocalShopData>().packageShop()->addItem(71);
    }
};

TEST_F(PackageShopTest, APackageIsOpenedOnceAndSoldUpToItsLimit) {
    const Req_BuyPackageShopItem first{.packageShopId = 71};
    expectRefusal(Req_BuyPackageShopItem{.packageShopId = 72}, Error::FailedFindPackageShopItem);
    // A package has to be opened with a check before it can be bought, and the check pays its
    // bonus gems once.
    expectRefusal(first, Error::NeedToCheckFirst);
    EXPECT_EQ(ask(Req_CheckPackageShopItem{.packageShopId = 71}).bonusGem->count(),
              Server::getSetting(ShopSetting::PackageShopCheckBonusGem));
    expectRefusal(Req_CheckPackageShopItem{.packageShopId = 71}, Error::AlreadyCheck);
    EXPECT_EQ(buy(first, eCurrency::Gold, 600, Error::NotEnoughCurrency).addResults.find(11)->itemAddCount, 4);
    // Package 71 contains item 101, so buying it unlocks both others at once.
    EXPECT_THAT(announcedPackageIds, ElementsAre(72, 73));
    killServer();
    expectRefusal(first, Error::NoMoreBuy);

    ask(Req_CheckPackageShopItem{.packageShopId = 72});
    EXPECT_FALSE(
        buy(Req_BuyPackageShopItem{.packageShopId = 72}, eCurrency::Gem, 80, Error::NotEnoughCurrency).packageShopItem);
    // The answer keeps a place for each id asked for, with null for package 72, which left the
    // shop when it was bought.
    EXPECT_THAT(ask(Req_GetPackageShopItems{.packageShopIds = {72, 73}}).packageShopItems,
                ElementsAre(nullptr, Not(nullptr)));
}

TEST_F(PackageShopTest, ATimedPackageLeavesOnlyOnceItHasExpired) {
    Server::addItem(101, 1);
    const Req_ExpiredPackageShopItem expire{.packageShopId = 72};
    expectRefusal(expire, Error::NotExpiredPackageShopItem);
    passDays(2);
    EXPECT_FALSE(ask(expire).packageShop->findItem(72));
    // Asking again for 72 succeeds though it is gone, and 73 stays although it has expired too:
    // the request touches just the package it names. Reading the shop then clears out 73.
    EXPECT_TRUE(ask(expire).packageShop->findItem(73));
    EXPECT_FALSE(ask(Req_GetShop{}).packageShop->findItem(73));
    expectRefusal(Req_RemovePackageShopItem{.packageShopId = 73}, Error::FailedFindPackageShopItem);
}

} // namespace
} // namespace Game
