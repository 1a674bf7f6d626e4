/*
 * Scripted taps trade, buy, renew, look at and draw things in the lobby's shop, and the tests
 * compare what the windows show with what the purse and the server's data hold. Each test calls
 * start with a purse or progress of its own. From there openTab goes in through the bottom menu,
 * or openPackages brings up the package window without the shop, and confirm answers the order
 * window. Several tests restart before they read the purse, so that the totals come from what was
 * saved. Stock that depends on time is tested by advancing the clock between taps.
 */
#include "game/common/GameHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/packet/AFKPackets.h"
#include "game/server/packet/ShopPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/ShopTables.h"
#include "game/table/system/SettingTables.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/ui/lobby/shop/UIEquipmentDrawEventItem.h"
#include "game/ui/lobby/shop/UIPackageShopWindow.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {
namespace {

class ShopWindow : public LobbyTest {
protected:
    // The tap on the bottom menu needs the lobby in front, so a test that comes back here has to
    // close the shop's windows first.
    void openTab(std::string_view tab) {
        play(fmt::format("tap BottomMenu/Shop \n wait 0.5 \n tap {} \n wait 0.2", tab));
    }
    // The tap that opens the order comes before this call. The last wait lets the purchase finish,
    // so that the checks after it see the outcome.
    void confirm() { play("wait 0.5 \n tap UIOrderConfirmWindow/Buy \n wait 1"); }
    // Asks anew at each call, so a test sees the stock as it stands at that moment.
    static std::shared_ptr<LocalGeneralShop> wares() { return ask(Req_GetGeneralShop{}).generalShop; }
    static void openPackages(std::vector<int> ids, UIPackageShopWindow::eMode mode = UIPackageShopWindow::eMode::Page) {
        const auto data = GameUIHelper::makeWindowData<UIPackageShopWindowData>(eResource::UIPackageShopWindow);
        data->mode = mode;
        data->packageShopIds = std::move(ids);
        GameUIHelper::getInstance()->openGameWindow(data);
    }
};

TEST_F(ShopWindow, CurrenciesAreTradedAndGiftsRunOutForTheDay) {
    start({.gems = 30});
    openTab("GoldTab");
    shoot("shop-gold");
    play("tap Offer[1] \n wait 0.5 \n expect UIOrderConfirmWindow/ItemName \n expect !UIOrderConfirmWindow/Contents");
    confirm();
    // The third tap uses up the day's offers, and the tap on the sold-out mark must add no gold,
    // which the total of 950 shows. The tap on Gem then swaps one shop for the other within the
    // same window, hence the window count of 1 below.
    play(R"(tap Offer[0]
            tap Offer[0]
            expect !UISoldOut
            tap Offer[0]
            expect-text Offer[0]/Limit "Today: 3/3"
            tap Offer[0]/UISoldOut
            wait 3
            expect-text Gold/Value 950
            tap Gem
            expect GemShop
            expect !GoldShop)");
    shoot("shop-gem");
    EXPECT_EQ(GameUIHelper::getInstance()->windowCount(), 1);

    restart();
    EXPECT_EQ(held(eCurrency::Gold), 950);
    EXPECT_EQ(held(eCurrency::Gem), 10);
    openTab("GoldTab");
    play("expect Offer[0]/UISoldOut");
}

TEST_F(ShopWindow, AWareIsSoldOnceAndRenewalsRunOut) {
    start({.gold = 90000, .gems = 9000});
    openTab("GeneralTab");
    // Copied before the purchase, so the price compared below does not depend on what buying does
    // to the entry.
    const LocalGeneralShopItem ware = *wares()->getItem(2);
    play("tap Ware[2]");
    confirm();
    play("expect !UISoldOut \n back \n wait 1 \n expect Ware[2]/UISoldOut");
    shoot("shop-general");
    // The ware may be priced in gold or in gems, so the two are added up: 90000 + 9000 = 99000,
    // less the price, whichever of them paid.
    EXPECT_EQ(held(eCurrency::Gold) + held(eCurrency::Gem), 99000 - ware.orderPrice());

    restart();
    openTab("GeneralTab");
    const std::int64_t gems = held(eCurrency::Gem);
    play("expect Ware[2]/UISoldOut \n tap Renew \n tap Renew \n tap Renew \n expect !UISoldOut");
    // With the limit reached, this tap goes to a place on the screen instead of a named target. It
    // must open no message box and cost nothing: the three renewals account for the whole 30 gems.
    play("expect-text GeneralShop/Limit \"Today: 3/3\" \n tap 210,640 \n wait 1 \n expect !UIMsgBox");
    EXPECT_EQ(held(eCurrency::Gem), gems - 30);
}

// Each price of the shop at its edges. The purse is set while the shop is closed, and the tab reads it as it opens.
TEST_F(ShopWindow, EveryPriceEnablesItsButtonFromExactlyThePrice) {
    start({.clearedStages = 3});
    const auto setHeld = [](eCurrency currency, std::int64_t count) {
        GameLocalProtocol::getCurrency(currency)->setCount(count);
    };
    const LocalGeneralShopItem ware = *wares()->getItem(0);
    // Each count comes with the check that holds for it, which is itself a command and goes in
    // front of the target. The closing back leaves the shop, so that the next round opens it on
    // the new purse.
    for (const auto& [count, check] : edgesOf(ware.orderPrice())) {
        setHeld(GameHelper::toCurrencyType(ware.orderType()), count);
        openTab("GeneralTab");
        play(fmt::format("{} Ware[0] \n back \n wait 1", check));
    }

    const int renewal =
        GameTableHelper::instance().getShopSettingIntValue(ShopSettingRow::eType::GeneralShopRenewalPrice);
    for (const auto& [count, check] : edgesOf(renewal)) {
        setHeld(eCurrency::Gem, count);
        openTab("GeneralTab");
        play(fmt::format("{} Renew \n back \n wait 1", check));
    }

    // The third package costs gold; looking at it first pays a bonus in gems.
    openTab("PackageTab");
    play("tap Package[2]/Check \n back \n wait 1");
    // Package[2] counts from zero and is row 3 of the table. The {0} stands in the script twice,
    // so the button in the list and the one in the package's own window must agree.
    for (const auto& [count, check] : edgesOf(rowOf<PackageShopRow>(3)->orderValue())) {
        setHeld(eCurrency::Gold, count);
        openTab("PackageTab");
        play(fmt::format("{0} Package[2]/Buy \n tap Package[2]/View \n wait 1 \n {0} UIPackageShopItemsWindow/Buy",
                         check));
        play("back \n wait 1 \n back \n wait 1");
    }

    // Sold out, it stays dark however much is held.
    setHeld(eCurrency::Gold, 10 * rowOf<PackageShopRow>(3)->orderValue());
    // Bought from a purse of ten prices, which leaves nine: lack of gold cannot be what darkens
    // the buttons afterwards.
    openTab("PackageTab");
    play("tap Package[2]/Buy");
    confirm();
    play("tap Ok \n wait 2");
    // Announces the gold to the open tab once more. A refresh that went by the purse alone would
    // light the button here.
    SetCurrencyItemMsg::post(eUICurrencyPosition::Main, GameLocalProtocol::getCurrency(eCurrency::Gold));
    play("expect-disabled Package[2]/Buy \n tap Package[2]/View \n wait 1");
    play("expect-disabled UIPackageShopItemsWindow/Buy");
}

// Renewals run out for the day, however many gems are left.
TEST_F(ShopWindow, RenewalsAreEnabledUpToTheDailyLimit) {
    start({.gems = 9000});
    openTab("GeneralTab");
    const int limit =
        GameTableHelper::instance().getShopSettingIntValue(ShopSettingRow::eType::GeneralShopRenewalDailyLimit);
    // Checked before each renewal, the button is seen lit with limit - 1 of them used and dark
    // with the limit used.
    for (int renewals = 0; renewals < limit; ++renewals)
        play("expect-enabled Renew \n tap Renew \n wait 0.5");
    play("expect-disabled Renew");
}

TEST_F(ShopWindow, ARenewalDropsThePendingOrderAndStamp) {
    start({.gold = 90000, .gems = 9000});
    openTab("GeneralTab");
    play("tap Ware[0] \n wait 0.5");
    // Renewed by the server before the count-down has noticed.
    wares()->autoRenewal();
    confirm();
    play("expect !UIOrderCompletedWindow \n back \n wait 1");
    EXPECT_EQ(held(eCurrency::Gold) + held(eCurrency::Gem), 99000);

    openTab("GeneralTab");
    // Here the clock brings the renewal while the order is open, and the order window has to
    // close. The next tap orders from the renewed stock, and five hours later that purchase's
    // sold-out mark must be gone as well.
    play("tap Ware[0] \n wait 0.5 \n advance-clock 5h \n wait 2 \n expect !UIOrderConfirmWindow \n tap Ware[0]");
    confirm();
    play("advance-clock 5h \n wait 2 \n back \n wait 1 \n expect GeneralShop \n expect !UISoldOut");
}

TEST_F(ShopWindow, WaresThatAnotherTabHadRenewedAreReadAgain) {
    start({.gold = 90000, .gems = 9000});
    openTab("GeneralTab");
    play("tap Ware[0]");
    confirm();
    // The renewal falls due while the gold tab is open. On the way back the general tab must show
    // the new stock, without a message or the old sold-out mark, and Ware[0] can be bought a
    // second time.
    play(R"(back
            wait 1
            tap GoldTab
            advance-clock 5h
            tap PackageTab
            tap GeneralTab
            wait 2
            expect !UIMsgBox
            expect !UISoldOut
            tap Ware[0])");
    confirm();
    EXPECT_TRUE(wares()->getItem(0)->isSoldOut());
}

TEST_F(ShopWindow, PackagesAreLookedAtBoughtAndExpire) {
    start({.clearedStages = 7, .gems = 100});
    openTab("PackageTab");
    play("expect-text Package[0]/Check/Bonus \"X 5\" \n tap Package[0]/Check \n tap Package[0]/Buy \n wait 0.5");
    play(R"(expect "UIOrderConfirmWindow/Contents/=X 300"
            expect "UIOrderConfirmWindow/Contents/=Gems")");
    shoot("shop-package-order");
    confirm();
    play(
        "expect-text UIPackageShopItemsWindow/Title \"All Yours!\" \n tap Ok \n wait 2 \n expect Package[0]/UISoldOut");
    shoot("shop-packages");
    play("tap Package[3]/View \n wait 1");
    shoot("shop-package-items");
    // The first tap on Buy collects the bonus for looking, after which the bonus is gone; the
    // second tap opens the order.
    play("expect-text UIPackageShopItemsWindow/Bonus \"X 5\" \n tap UIPackageShopItemsWindow/Buy \n expect "
         "!UIPackageShopItemsWindow/Bonus");
    play("tap UIPackageShopItemsWindow/Buy");
    confirm();
    play(R"(tap Ok
            wait 1
            expect-text Package[3]/Name "Guard's Locker"
            tap GoldTab
            advance-clock 4d
            tap PackageTab
            wait 2
            expect !Package[3])");
    restart();
    EXPECT_EQ(held(eCurrency::Gold), 300 + 800);
    // The two fives are the bonuses for looking at two packages. In all, 100 + 5 + 30 + 5 - 80
    // leaves 60.
    EXPECT_EQ(held(eCurrency::Gem), 100 + 5 + 30 + 5 - 80);
}

TEST_F(ShopWindow, OwnedEquipmentInAPackageTurnsIntoFragments) {
    Req_ReceiveTreasureBagItems sword;
    sword.items.insert(101, 1);
    // The sword is received while the game is prepared, so it is owned before the package is
    // opened. The lambda holds it by reference, so it is declared outside the call.
    start({.clearedStages = 3, .gold = 600, .prepare = [&] { ask(sword); }});
    openTab("PackageTab");
    play("tap Package[2]/Check \n tap Package[2]/Buy");
    confirm();
    play("wait 1.5 \n expect-text UIPackageShopItemsWindow/Title \"Already Owned\"");
    const auto slots = GameUIHelper::getInstance()->getCurrentWindow()->object().getAllInChildren<UIItem>();
    // The package would give item 101 again; its slot shows item 11 instead, while the piece not
    // yet owned stays 102.
    EXPECT_EQ(slots.at(0)->setItemId(), 11);
    EXPECT_EQ(slots.at(1)->setItemId(), 102);
}

TEST_F(ShopWindow, ThePagedWindowDropsExpiredPackagesAndLeadsToTheShop) {
    start({.clearedStages = 7});
    openPackages({8});
    play("wait 1 \n expect !UIPackageShopWindow");
    openPackages({2}, UIPackageShopWindow::eMode::Single);
    play("wait 1 \n expect Buy \n expect !Navigation \n back \n wait 1");
    openPackages({2, 4, 3});
    play("wait 1 \n expect !Expiry \n tap Next \n expect-text PageNumber 2/3");
    shoot("shop-paged");
    // Of three pages one expires while the window is open, so 2/3 becomes 1/2. The shop reached
    // from here replaces the window: a single back leaves none open.
    play(R"(advance-clock 4d
            wait 2
            expect-text PageNumber 1/2
            tap GoToShop
            wait 1
            expect PackageShop
            back
            wait 1)");
    EXPECT_EQ(GameUIHelper::getInstance()->windowCount(), 0);
}

// The pages turn as far as there are pages, and no further.
TEST_F(ShopWindow, ThePageButtonsAreEnabledUpToTheFirstAndTheLastPage) {
    start({.clearedStages = 7});
    openPackages({2, 4, 3});
    play(R"(wait 1
            expect-disabled Previous
            expect-enabled Next
            tap Next
            expect-enabled Previous
            expect-enabled Next
            tap Next
            expect-text PageNumber 3/3
            expect-enabled Previous
            expect-disabled Next)");
}

TEST_F(ShopWindow, TheGuaranteedDrawIsRevealedAsLegendary) {
    start({.gems = 1550});
    openTab("DrawTab");
    shoot("shop-draw");
    play("tap PremiumDraw/Odds \n wait 0.5 \n expect-text Legendary/Any 7% \n expect-text Legendary/Each 1.17%");
    shoot("shop-odds");
    play("back \n wait 0.5 \n tap PremiumDraw/Ten \n wait 1.5");
    shoot("draw-chest");
    play("tap Touch \n wait-for Again \n wait 1.5 \n expect Drawn[9] \n expect !Drawn[10]");
    shoot("draw-ten");
    // The third set of ten is left early but still counts, which brings the guarantee to 0 draws
    // to go. The last wait stops inside the half-second fade of the single piece: 0.3 / 0.5 gives
    // the alpha of 0.6 expected below.
    play(R"(tap Again
            tap Touch
            wait-for Again
            expect !Drawn[10]
            tap Again
            wait 0.3
            back
            wait 1
            expect-text PremiumDraw/Remaining "Draws to go: 0"
            tap PremiumDraw/One
            tap Touch
            wait-for OnePiece
            wait 0.3)");
    const auto piece =
        GameUIHelper::getInstance()->getCurrentWindow()->object().getInChildren<UIEquipmentDrawEventItem>();
    // Half a second of fading in, before the glow and the piece itself.
    EXPECT_NEAR(piece->object().get<UiGroup>()->alpha, 0.6f, 0.1f);
    play("wait 1.1");
    // The piece's own grade has to be lower, or the legendary background would prove nothing about
    // the guarantee.
    ASSERT_LT(tableOf<EquipmentGradeTable>().getBaseGrade(piece->setItemId()), eGrade::Legendary);
    EXPECT_EQ(piece->bg()->sprite, GameResourceHelper::getInstance()->getGradeBg(eGrade::Legendary));
    shoot("draw-one");
    restart();
    EXPECT_EQ(held(eCurrency::Gem), 0);
}

TEST_F(ShopWindow, LeavingADrawEarlyStillUpdatesTheFragments) {
    start({.gold = 400});
    openTab("DrawTab");
    int updates = 0;
    // Listens on the shop window itself, which stays open under the draw. The draw is left after
    // one second, and exactly one update must still arrive.
    GameUIHelper::getInstance()->getCurrentWindow()->registMessage(eUIMessage::UpdateFragments,
                                                                   [&](const Args&) { ++updates; });
    play("tap NormalDraw/One \n wait 1 \n back \n wait 2 \n expect-text Gold/Value 0 \n tap Gold \n expect GoldShop");
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace Game
