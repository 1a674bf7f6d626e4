/*
 * Plays scripts against a full game session in the Kit scene, tapping and checking objects by name
 * as a player would see them. play() sets up the session and its asset packs, KitMenu answers the
 * buttons of the scene, and KitGallery is the window that one of them opens. The amounts fixed in
 * these two components are what the scripts expect: gold starts at 0, Earn adds 1500 and an order
 * takes 300. Changing one of them, or an object's name, means changing the scripts too.
 */
#include "game/app/CommandLine.h"
#include "game/helper/GamePoolHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/ui/UITest.h"
#include "game/ui/common/currency/UICurrencyButton.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "game/ui/common/hud/UIConstructionTimeHud.h"
#include "game/ui/common/widget/UIChest.h"
#include "game/ui/common/widget/UIItem.h"
#include "game/ui/common/widget/UISoldOut.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"
#include "playtest/Script.h"
#include "zelnor/ui/button/UIToggleButton.h"
#include "zelnor/ui/scroll/UIScrollView.h"
#include "zelnor/ui/tab/UITab.h"

namespace Game {

namespace {

// The window of UI/KitGallery, which holds one of everything.
struct KitGallery : UIGameWindow {
    // Nothing in the code calls these handlers directly; the registered names are the link to
    // them, so a rename has to cover the string as well.
    static void describe(Fields<KitGallery>& f) {
        f.method("onSnap", &KitGallery::onSnap)
            .method("onReview", &KitGallery::onReview)
            .method("onBuy", &KitGallery::onBuy);
    }

    template <class T>
    T& part(std::string_view name) {
        // The part must exist below this window and carry a T, since the result is dereferenced at
        // once.
        return *object().resolveBelow(name).get<T>();
    }

    void initialize(const UIWidgetData& data) override {
        UIGameWindow::initialize(data);
        part<UITab>("Tabs").initialize({});
        part<UITab>("Tabs").setTab(1);
        // The order matters to the scroll script: 101 has to be in view at first and 506 out of
        // view until the list is dragged.
        for (const int itemId : {101, 202, 303, 404, 501, 3, 13, 102, 203, 304, 405, 506}) {
            Object& slot = part<UIScrollView>("List").addItem({})->object();
            // The scripts address a slot by this name, as in "tap Item101".
            slot.setName(fmt::format("Item{}", itemId));
            slot.get<UIItem>()->initialize(itemId, itemId == 3 ? 2500 : 1, itemId == 303);
        }
        part<UIGauge>("Gauge").setValue(6, 10);
        part<UIToggleButtonGroup>("Toggles").initialize(1);
        part<UICurrencyButton>("Dear").initialize(eCurrency::Gem, 1200);
        // After one Earn the player has 1500 gold, which covers Order at 300 but not Enhance at
        // 9000. Before it, with no gold, both are short, and Enhance lacks its 20 items as well.
        part<UIOutOfCurrencyButton>("Order").setNeedCurrency(eCurrency::Gold, 300);
        part<UIOutOfCurrencyButton>("Enhance").setNeedCurrency(eCurrency::Gold, 9000);
        // The item need is set after the price because setNeedCurrency clears it.
        part<UIOutOfCurrencyButton>("Enhance").setNeedItem(13, 20);
        part<UIChest>("Chest").setMotion(UIChest::eMotion::OpenedIdle, true);
        GameUIHelper::getInstance()->loadSoldOut(object().resolveBelow("Sold"), true);
    }

    void onSnap() { part<UIScrollView>("List").snapToHorizontal(0, false); }
    void onReview() { GameUIHelper::getInstance()->openGameWindow(eResource::UIReviewBox, eUILayer::Medium); }
    void onBuy() {
        const auto order = std::make_shared<UIOrderConfirmWindowData>();
        order->titleCode = "buy_confirm";
        order->bodyCode = "would_you_buy_products";
        order->orderType = eOrderType::Gold;
        order->orderPrice = 300;
        order->buyItemId = 304;
        order->buyItemCount = 1;
        // Runs on purchase and captures nothing, so it does not depend on the gallery still being
        // there. The 300 spent here has to match orderPrice and the price on the Order button.
        order->orderCallback = [] {
            GameLocalDataHelper::getInstance()->requestUseCurrency(eCurrency::Gold, 300);
            GameUIHelper::getInstance()->openOrderCompletedWindow(304, 1);
        };
        GameUIHelper::getInstance()->openOrderConfimWindow(order);
    }
};
REGISTER_COMPONENT(KitGallery);

// The buttons of Scene/Kit.
struct KitMenu : Component {
    static void describe(Fields<KitMenu>& f) {
        f.method("onGallery", &KitMenu::onGallery).method("onEarn", &KitMenu::onEarn);
        f.method("onHuds", &KitMenu::onHuds).method("onBreak", &KitMenu::onBreak);
    }

    // Starting from zero lets the scripts compare the counter with absolute values.
    void onCreated() override { GameLocalProtocol::getCurrency(eCurrency::Gold)->setCount(0); }
    void onFrame() override {
        // The count drops before fail() is called, so a value of 3 gives exactly three failing
        // frames even if fail() does not return. Afterwards it just stays negative until onBreak()
        // sets it again.
        if (brokenFrames-- > 0)
            fail("The hook broke");
    }

    void onGallery() {
        const auto data = std::make_shared<UIWindowData>();
        data->name = "Gallery";
        data->resPath = "UI/KitGallery";
        data->layer = eUILayer::Medium;
        GameUIHelper::getInstance()->openWindow(data);
    }
    void onEarn() {
        GameLocalDataHelper::getInstance()->requestAddCurrency(eUICurrencyPosition::Main, eCurrency::Gold, 1500,
                                                               object().resolveBelow("Earn"));
    }
    void onHuds() {
        GamePoolHelper& pools = *GamePoolHelper::getInstance();
        // A bare object at a fixed place, for a HUD to attach to.
        const auto spot = [](float x, float y) {
            const auto made = Object::create("Spot");
            made->setPosition({x, y, 0});
            return made;
        };
        float x = -5;
        // x grows before it is used, so the six bars stand at -3.5, -2, -0.5, 1, 2.5 and 4, each
        // at 6 of 10 health.
        for (const eResource hud :
             {eResource::UIHeroHealthHud, eResource::UIOurCastleHealthHud, eResource::UISoldierHealthHud,
              eResource::UIMonsterHealthHud, eResource::UIMonsterTowerHealthHud, eResource::UIMonsterCastleHealthHud})
            pools.createHealthHud(hud, {spot(x += 1.5f, -1), 10}, [](auto made) { made->setHealth(6); });
        pools.createConstructionTimeHud(spot(-4, 0), eTeam::A, 3, [](auto hud) { hud->start(1.2f); });
        GameLocalDataHelper::getInstance()->request(Req_EnterStage{.stageId = 1, .difficulty = eStageDifficulty::Easy});
        pools.createHealthHud(eResource::UIOurTowerHealthHud, {spot(0.8f, 0), 10, 1, 1, 1},
                              [](auto made) { made->setHealth(2); });
        UIComponent::sendMessage(eUIMessage::SetTowerAutoRepairStatus, eTowerAutoRepairStatus::Auto);
        pools.createDamageHud(spot(-2.5f, 0), 128);
        pools.createMineMineralHud(spot(-1, 0), 12);
        pools.createBoomEffect({3, 0.3f, 0});
        pools.popUpgradeLevelEffect(object().resolveBelow("Earn"));
        GameUIHelper::getInstance()->createToastMsg("summon_additional_monster");
        GameUIHelper::getInstance()->loadToolTip(object().resolveBelow("Show/Tip"),
                                                 {"Cards last until the end of this battle, so choose with care.",
                                                  UIToolTip::eArrowAnchor::D, UIToolTip::eClose::SelfClick});
    }
    void onBreak() { brokenFrames = 3; }

    int brokenFrames = 0;
};
REGISTER_COMPONENT(KitMenu);

// Screenshots go to the build's screenshots folder.
void play(std::string script) {
    // Declared before the session so that it is destroyed after it; the session has this folder as
    // an asset pack.
    const TempFolder pack;
    AppOptions options = defaultAppOptions();
    options.assetPacks.insert(options.assetPacks.end(), {Resources::builtPack("bramblekeep-tests"), pack.path()});
    // Without a first scene the session starts idle, which leaves time to put the changed table in
    // place.
    options.firstScene.clear();
    Playtest::Session session(options);
    // Building the table reads the current one through the resource service, so the session has to
    // exist by now. The restart comes last, so that the Kit scene boots with the probe windows
    // already in the table.
    pack.write("assets/Table/ResourceTable.tsv", resourceTableWithProbeWindows());
    session.restartIn("Kit");
    // Goes two levels up from the running program: /build/bin/tests gives /build/screenshots/. The
    // trailing slash is needed because the scripts put the file name straight after {shots}.
    const auto shots = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots/";
    // The whole script is a format string, so a literal brace in one would have to be doubled.
    Playtest::runScript(session, "script", fmt::format(fmt::runtime(script), fmt::arg("shots", shots.string())));
}

// The review box hides the gallery until it closes, while the item window leaves it visible. The
// second back arrives 0.2 seconds after the first, when the item window may still be closing, and
// must not take the gallery with it. A back with no window open must do no harm either, so the
// gallery is opened once more.
TEST(UIScenario, WindowsStackSuspendAndClose) {
    play(R"(tap Open
        tap Review
        wait-for !Gallery 1
        wait 0.5
        screenshot "{shots}kit-review.png"
        tap UIReviewBox/Later
        wait-for Gallery 1
        tap Item101
        expect Gallery
        wait 0.5
        expect-text UIItemDescWindow/Title 101
        back
        wait 0.2
        back
        wait 0.6
        expect !UIItemDescWindow
        expect Gallery
        back
        wait-for !Gallery 1
        wait 0.6
        back
        tap Open
        tap Gallery/Close
        wait-for !Gallery 1)");
}

// The drag starts on the item slots, so it must not count as a tap and open an item's description.
TEST(UIScenario, AListScrollsAndSnapsBack) {
    play(R"(tap Open
        wait 0.5
        expect !Item506
        drag List -700 0
        wait-for Item506 2
        expect !Item101
        expect !UIItemDescWindow
        tap Snap
        wait-for Item101 2
        wait 1
        expect !Item506)");
}

// At 0.35 seconds the icons are still flying and the counter must read 0. It then shows 1,500, and
// 1,200 after the order of 300. Closing the completion window must leave no order window behind
// it.
TEST(UIScenario, GoldFliesIntoItsCounterAndIsSpent) {
    play(R"(tap Earn
        wait 0.35
        expect-text Gold/Value 0
        screenshot "{shots}kit-flight.png"
        wait-for Gold/=1,500 3
        tap Open
        tap Gallery/Order
        wait 0.5
        screenshot "{shots}kit-order.png"
        tap UIOrderConfirmWindow/Buy
        wait-for Gold/=1,200 1
        wait 0.5
        screenshot "{shots}kit-completed.png"
        tap UIOrderCompletedWindow/Ok
        wait-for !UIOrderCompletedWindow 1
        expect !UIOrderConfirmWindow)");
}

// Nothing is earned first, so gold is 0. Order lacks gold alone and goes straight to the shop;
// Enhance lacks gold and items, so a window offers the ways out, and its Move[1] entry leads to
// the draw shop.
TEST(UIScenario, AShortPurchaseLeadsToTheShop) {
    play(R"(tap Open
        tap Gallery/Order
        wait-for UIShopWindow/=Gold 1
        tap UIShopWindow/Close
        tap Enhance
        wait 0.5
        screenshot "{shots}kit-short.png"
        tap UIOutOfCurrencyWindow/Move[1]
        wait-for UIShopWindow/=Draw 1
        wait-for !UIOutOfCurrencyWindow 1
        tap UIShopWindow/Close
        tap Gallery/Close)");
}

// Three failing frames must produce a single box: one back has to clear it, and earning gold must
// still work afterwards.
TEST(UIScenario, AnExceptionInAHookOpensOneReportBoxAndTheGameLives) {
    play(R"(expect-failure "The hook broke"
        expect-failure "The hook broke"
        expect-failure "The hook broke"
        tap Break
        wait 1
        expect-text Title Notice
        screenshot "{shots}kit-report.png"
        back
        wait-for !Title 1
        tap Earn
        wait-for Gold/=1,500 3)");
}

// The gallery stays open while the screen is resized, so an existing layout has to adapt. The fit
// itself is judged from the screenshots.
TEST(UIScenario, TheKitFitsEveryScreen) {
    play(R"(tap Show
        wait 0.25
        screenshot "{shots}kit-huds.png"
        tap Earn
        wait-for !Bubble 1
        wait 3
        tap Open
        wait 1
        screenshot "{shots}kit-1280x800.png"
        resize 1920 1080
        tap Tabs/Second
        wait 0.3
        screenshot "{shots}kit-1920x1080.png"
        resize 2400 1080
        tap Toggles/Off
        wait 0.3
        screenshot "{shots}kit-2400x1080.png"
        tap Gallery/Close)");
}

} // namespace

} // namespace Game
