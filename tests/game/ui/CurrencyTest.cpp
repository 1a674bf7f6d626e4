/*
 * Checks how amounts of currency show up in the UI: in counters, in icons that fly to them, and in
 * buttons and windows that ask for payment. A test usually sets the amount held with hold(), which
 * also posts the change, then triggers a request or a click and reads the widgets back. Time moves
 * by step() and stepSeconds(), so a state halfway through a flight can be checked as well as its
 * end. The flight tests share arrivals and completions, which the callbacks installed by flight()
 * fill in.
 */
#include "game/helper/GamePoolHelper.h"
#include "game/table/battle/MonsterTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/ui/UITest.h"
#include "game/ui/common/currency/UICurrencyButton.h"
#include "game/ui/common/currency/UICurrencyValue.h"
#include "game/ui/common/currency/UIGameGetThrowItemEvent.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"
#include "zelnor/scene/WorldScene.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

namespace {

struct CurrencyTest : UITest {
    // The position matters for gains: a request names one, and the counter at that position waits
    // for the icons while the other one updates at once.
    Ref<UICurrencyValue> counter(std::string_view currency, std::string_view position = "Main") {
        return show(fmt::format(
                        "<Object use='UI/Kit/CurrencyCounter' pos='300 300' m_currencyType='{}' m_position='{}'/>",
                        currency, position))
            ->get<UICurrencyValue>();
    }
    int flyingCount() const { return static_cast<int>(screen->getAllInChildren<UIGetThrowItemEventObject>().size()); }

    // Three icons, of which `arrivals` and `completions` hear.
    std::shared_ptr<UIGameGetThrowItemEvent> flight() {
        // The callbacks capture the fixture itself, so an event must not call them once the
        // fixture is gone. The recorded arrivals are running counts within one flight, not totals
        // over several.
        const auto event = std::make_shared<UIGameGetBezierThrowItemEvent>();
        event->speed = 5;
        event->setStartObject(source);
        event->setDestObject(show("<Object size='20 20' pos='400 0'/>"));
        event->setEventCount(3);
        event->setOneEventEndCallback([this](int count) { arrivals.push_back(count); });
        event->setCompleteCallback([this] { ++completions; });
        return event;
    }

    // These initialisers run after the UITest constructor has booted the game and instantiated the
    // screen, and in the order declared. The safe area can therefore be looked up here, and source
    // can be shown.
    Ref<Object> screen = ui().canvasGroup().getLastSafeArea();
    Ref<Object> source = show("<Object size='50 50'/>");
    std::vector<int> arrivals;
    int completions = 0;
};

TEST_F(CurrencyTest, AGainFliesToItsCounterEvenWhilePausedAndASpendDoesNot) {
    hold(eCurrency::Gold, 100);
    const auto main = counter("Gold");
    const auto inWindow = counter("Gold", "Window");
    // The flight has to run on a clock that pausing does not stop; otherwise the window counter
    // would stay at 100 below.
    TimeHelper::pause();
    // 100 + 1900 = 2000. The gain is addressed to the window counter, so the main one shows 2000
    // while the icons are still in the air and the window one keeps 100 until they land.
    front().requestAddCurrency(eUICurrencyPosition::Window, eCurrency::Gold, 1900, source, 3);
    stepSeconds(0.3f);
    EXPECT_EQ(flyingCount(), 3);
    EXPECT_EQ(main->toLong(), 2000);
    EXPECT_EQ(inWindow->toLong(), 100);
    stepSeconds(3);
    EXPECT_EQ(inWindow->toLong(), 2000);

    // Spending throws no icons: 2000 - 500 = 1500 is on the counter within half a second.
    front().requestUseCurrency(eCurrency::Gold, 500);
    stepSeconds(0.5f);
    EXPECT_EQ(flyingCount(), 0);
    EXPECT_EQ(main->toLong(), 1500);
}

TEST_F(CurrencyTest, DestroyingARefusedDuplicateKeepsTheLiveCounter) {
    const auto live = counter("Gem");
    // The second counter has the same currency and position as the first. Its destruction must not
    // cancel the first one's registration, which the change posted afterwards proves.
    counter("Gem")->object().destroy();
    step();
    hold(eCurrency::Gem, 77);
    EXPECT_EQ(live->toLong(), 77);
}

TEST_F(CurrencyTest, IconsThatCannotBeMadeOrAreDestroyedCountAsArrived) {
    const auto unmade = flight();
    // No icon can be made for this id. Each of the three attempts reports a failure, yet the
    // flight still has to count 1, 2, 3 and complete, or whatever waits for it would hang.
    unmade->setResourceId(static_cast<eResource>(987654));
    unmade->run();
    stepSeconds(0.5f);
    EXPECT_EQ(takeFailures().size(), 3u);

    const auto cutShort = flight();
    const auto window = show("<Object anchor='stretch'/>");
    // With the window as parent, the icons are destroyed along with it in mid-flight.
    cutShort->setParent(window);
    cutShort->run();
    step(3);
    window->destroy();
    stepSeconds(0.3f);
    // Both flights append to the same list, so the count starts again at 1 for the second.
    EXPECT_THAT(arrivals, testing::ElementsAre(1, 2, 3, 1, 2, 3));
    EXPECT_EQ(completions, 2);
}

TEST_F(CurrencyTest, AFlightEndsQuietlyWithItsScene) {
    auto event = flight();
    const std::weak_ptr<UIGetItemEvent> watched = event;
    // The exchange empties the local pointer, and the temporary dies at the end of this statement.
    // From then on just the running flight can keep the event alive, so the weak pointer shows
    // whether it lets go.
    std::exchange(event, {})->run();
    step(3);
    EXPECT_EQ(flyingCount(), 3);
    // Losing the scene is not the same as arriving: the icons vanish, but the completion callback
    // must stay silent.
    make("<Object><WorldScene/></Object>")->get<WorldScene>()->Dispose();
    stepSeconds(2);
    EXPECT_EQ(flyingCount(), 0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(watched.expired());
}

TEST_F(CurrencyTest, ACostButtonActsOrLeadsToWhatIsShort) {
    enterBattle();
    const auto button = show("<Object use='UI/Kit/ItemCostButton'/>")->get<UIOutOfCurrencyButton>();
    std::string outcome;
    const Subscription clicks = button->m_click.subscribe([&] { outcome = "click"; });
    const Subscription empties = button->m_empty.subscribe([&] { outcome = "empty"; });
    // Returns the event that fired followed by the window that opened. A button that did both
    // would yield a joined text such as "clickshop Gold" and fail the comparison. The windows are
    // closed before returning so that the next press starts afresh.
    const auto press = [&] {
        outcome.clear();
        button->onClick();
        step();
        if (!currentWindow().empty())
            outcome += currentWindow() == "UIShopWindow" ? "shop " + textOf("Title") : currentWindow();
        ui().closeUntilTargetWindow("");
        step();
        return outcome;
    };

    // Currency, amount held, fragments needed and expected outcome, at a price of 100. Holding 100
    // is just enough and 99 is one short. A lack of fragments alone leads to the draw shop; a lack
    // of both opens a window of its own.
    const std::tuple<eCurrency, int, int, const char*> cases[] = {
        {eCurrency::Gold, 100, 0, "click"},     {eCurrency::Gold, 99, 0, "shop Gold"},
        {eCurrency::Gem, 99, 0, "shop Gem"},    {eCurrency::Mineral, 99, 0, "UIOutOfMineralWindow"},
        {eCurrency::Gold, 100, 5, "shop Draw"}, {eCurrency::Gold, 99, 5, "UIOutOfCurrencyWindow"}};
    for (const auto& [currency, held, fragments, expected] : cases) {
        // The currency comes first because setting it drops an item need set earlier.
        button->setNeedCurrency(currency, 100);
        if (fragments > 0)
            button->setNeedItem(11, fragments);
        hold(currency, held);
        EXPECT_EQ(press(), expected);
    }

    // The last case left five fragments of item 11 required. Gold is now sufficient, so the
    // outcome depends on the fragments alone, and 50 of item 12 must not satisfy them.
    hold(eCurrency::Gold, 100);
    ui().sendMessage(eUIMessage::UpdateItem, rowOf<ItemRow>(12)->getLocalItem(50));
    EXPECT_EQ(press(), "shop Draw") << "fragments of another grade do not count";
    // The empty state wins over the missing fragments, and setting a new price ends it.
    button->setEmpty("MAX");
    EXPECT_EQ(press(), "empty");
    button->setNeedCurrency(eCurrency::Gold, 100);
    EXPECT_EQ(press(), "click") << "the item is no longer needed";
    hold(eCurrency::Gold, 0);
    button->setFree(true);
    EXPECT_EQ(press(), "click");
}

TEST_F(CurrencyTest, ADrawButtonPaysAndThenSwitchesItselfOff) {
    const auto button = show(R"(<Object use="UI/Kit/PriceButton">
        <UIEquipmentDrawButton m_currencyIcon="Icon" m_currencyValue="Price" m_drawCountText="Text"/></Object>)")
                            ->get<UIEquipmentDrawButton>();
    // The price is read from the table, so the test checks one below it and exactly at it whatever
    // the table says.
    const std::int64_t price = tableOf<ShopSettingTable>().getEquipmentDrawPrice(eEquipmentItemDrawType::Normal, 10);
    hold(eCurrency::Gold, price - 1);
    int drawn = 0;
    button->initialize(eEquipmentItemDrawType::Normal, eEquipmentItemDrawCount::Ten,
                       [&](const EquipmentDrawResults& results, auto) { drawn = results.count(); });
    EXPECT_FALSE(button->isInteractable());
    hold(eCurrency::Gold, price);
    EXPECT_TRUE(button->isInteractable());
    // The callback has run by the time onClick() returns. The player held exactly one price, so
    // paying it must disable the button.
    button->onClick();
    EXPECT_EQ(drawn, 10);
    EXPECT_FALSE(button->isInteractable());
}

TEST_F(CurrencyTest, AnOrderCanBeBoughtOnlyWhileItCanBePaid) {
    hold(eCurrency::Gem, 40);
    const auto order = std::make_shared<UIOrderConfirmWindowData>();
    order->titleCode = "buy_confirm";
    order->bodyCode = "would_you_buy_products";
    order->orderType = eOrderType::Gem;
    order->orderPrice = 40;
    order->buyItemId = 101;
    order->buyItemCount = 2;
    ui().openOrderConfimWindow(order);
    stepSeconds(0.5f);
    const auto buy = ui().getCurrentWindow()->object().getInChildren<UIInteractableButton>();
    EXPECT_THAT(textOf("ItemName"), testing::EndsWith(" x 2"));
    EXPECT_TRUE(buy->isInteractable());
    hold(eCurrency::Gold, 0);
    hold(eCurrency::Gem, 39);
    // The price comes first and the amount held second. One gem short is enough to disable buying
    // in a window that is already open.
    EXPECT_EQ(textOf("OrderPrice"), "40/39");
    EXPECT_FALSE(buy->isInteractable());
}

TEST_F(CurrencyTest, ACounterRisesAboveAWindowThatListsItAndReturns) {
    const auto gold = counter("Gold");
    const Ref<Object> home = gold->object().parent();
    // A later sibling, so that a counter put back at the end of its parent would get a different
    // index from the one recorded.
    show("<Object size='1 1'/>");
    const int place = gold->object().siblingIndex();
    gold->onClick();
    stepSeconds(0.5f);
    EXPECT_EQ(gold->object().parent(), screen);
    // Clicking another counter while the shop is open switches the shop to that currency. One
    // disposal afterwards is enough to send the gold counter home.
    counter("Gem")->onClick();
    EXPECT_EQ(textOf("UIShopWindow/Title"), "Gem");
    ui().disposeCurrentWindow();
    EXPECT_EQ(gold->object().parent(), home);
    EXPECT_EQ(gold->object().siblingIndex(), place);
}

TEST_F(CurrencyTest, ADroppedMineralPaysTheKillReward) {
    enterBattle();
    hold(eCurrency::Mineral, 10);
    const auto mineral = counter("Mineral");
    // The 1 is the monster's id, the same row from which the expected reward is read.
    GamePoolHelper::getInstance()->createDropMineralHud(make("<Object pos='1 1'/>"), 1);
    stepSeconds(4);
    EXPECT_EQ(mineral->toLong(), 10 + rowOf<MonsterRow>(1)->killRewardMineral());
    EXPECT_FALSE(isShown("Crystal"));
}

} // namespace

} // namespace Game
