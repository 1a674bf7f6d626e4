/*
 * Boots the game for UI tests and implements the helpers of their fixture. The resource table is
 * rewritten so that three windows open as a ProbeWindow, which turns the data it receives into a
 * title. Tests can then read that title with textOf() instead of depending on the real windows.
 */
#include "game/ui/UITest.h"

#include "game/helper/GameExceptionHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/packet/AllPackets.h"
#include "game/settings/AppSettings.h"
#include "game/settings/GameOptionHelper.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "playtest/Targets.h"

namespace Game {

namespace {

// Lets a scene boot the game by itself, for sessions that do not go through the UITest
// constructor.
struct TestBoot : Component {
    void onCreated() override { bootGame(); }
};
REGISTER_COMPONENT(TestBoot);

struct ProbeWindow : UIGameWindow, IShopWindow {
    void initialize(const UIWidgetData& data) override {
        UIGameWindow::initialize(data);
        // A shop shows the name of its tab and an item description its id, such as "101". Other
        // data leaves the title as it was.
        if (const auto* shop = data.find<UIShopWindowData>())
            selectTab(shop->shop);
        else if (const auto* description = data.find<UIItemDescWindowData>())
            setTitle(std::to_string(description->itemId));
    }
    void selectTab(eShop shop) override { setTitle(enumName(shop)); }
    void setTitle(std::string title) { object().resolveBelow("Title").get<Label>()->text = std::move(title); }
};
REGISTER_COMPONENT(ProbeWindow);

} // namespace

void bootGame() {
    Logx::setLevel(Logx::eLevel::Error);
    LanguageHelper::setLanguage(eLanguage::En);
    GameExceptionHelper::instance().initialize("help@example.org", {});
    // Tables come first, then the helper template, then the helpers reached through getInstance().
    // Keep this order when adding one.
    GameTableHelper::instance().initialize(AESSettings::instance()->table);
    service<Resources>().require<Template>("Scene/Helpers")->instantiate();
    const Crypto& pair = AESSettings::instance()->localData;
    GameLocalDataHelper::getInstance()->initialize(pair.iv, pair.key);
    GameOptionHelper::instance().initialize();
    GamePoolHelper::getInstance()->initialize();
    GameSoundHelper::getInstance()->initialize();
}

std::string resourceTableWithProbeWindows() {
    const std::string table = service<Resources>().readText("Table/ResourceTable.tsv").value();
    auto lines = split(trimmed(table), '\n');
    std::string probes;
    for (const eResource id : {eResource::UIShopWindow, eResource::UIItemDescWindow, eResource::UIOutOfMineralWindow}) {
        // The tab belongs to the prefix: without it, removing id 12 would also remove the row of
        // 120. The old row has to go so that the id appears once.
        std::erase_if(lines, [&](std::string_view line) { return line.starts_with(fmt::format("{}\t", toInt(id))); });
        probes += fmt::format("{}\tUI/ProbeWindow\t0\t0\n", toInt(id));
    }
    return fmt::format("{}\n{}", fmt::join(lines, "\n"), probes);
}

UITest::UITest() {
    // Must precede bootGame(), which initialises the tables.
    writeAsset("Table/ResourceTable.tsv", resourceTableWithProbeWindows());
    bootGame();
    service<Resources>().require<Template>("UI/EmptyScreen")->instantiate();
    step();
}

void UITest::hold(eCurrency type, std::int64_t count) {
    const LocalItemPtr currency = GameLocalProtocol::getCurrency(type);
    // Setting the count changes the stored amount; the message posted after it is what tells the
    // widgets.
    currency->setCount(count);
    SetCurrencyItemMsg::post(eUICurrencyPosition::None, currency);
}

void UITest::enterBattle() {
    front().request(Req_EnterStage{.stageId = 1, .difficulty = eStageDifficulty::Easy});
}

bool UITest::isShown(std::string_view target) {
    return !Playtest::findTargets(target).empty();
}

std::string UITest::textOf(std::string_view target) {
    // Several texts under one target are joined, so "A" and "B" read as "A|B".
    return fmt::format("{}", fmt::join(Playtest::textsOf(Playtest::findTarget(target)), "|"));
}

std::string UITest::currentWindow() {
    const Ref<UIWindow> window = ui().getCurrentWindow();
    // An empty name means that no window is open.
    return window ? window->object().name() : "";
}

} // namespace Game
