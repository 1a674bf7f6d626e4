/*
 * Drives the shared widgets of the UI, such as toasts, tooltips, huds, message boxes and badges,
 * on a booted game with an empty screen. A test puts up a template or asks a helper for the
 * widget, then changes what the player holds, sends a message or makes a request, lets time pass
 * in steps and reads what is shown. The badge tests build their badges in one way and refresh them
 * by hand where data was written directly. Step lengths are picked to fall clearly before or after
 * the moment under test, so a widget whose timing changes needs its steps changed too.
 */
#include "engine/input/Input.h"
#include "engine/platform/HostSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/Store.h"
#include "game/helper/GamePoolHelper.h"
#include "game/platform/GameAndroidAppUpdateHelper.h"
#include "game/server/member/LocalPackageShop.h"
#include "game/server/packet/AllPackets.h"
#include "game/server/ranking/GameFireBaseDataBaseHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/system/ResourceTables.h"
#include "game/ui/UITest.h"
#include "game/ui/common/badge/RewardNotifications.h"
#include "game/ui/common/badge/ShopNotifications.h"
#include "game/ui/common/hud/UIConstructionTimeHud.h"
#include "game/ui/common/hud/UIValueHuds.h"
#include "game/ui/common/scene/UIGameScene.h"
#include "game/ui/common/widget/UIGameToastMsg.h"
#include "game/ui/common/widget/UIItem.h"
#include "game/world/scene/GameSceneHelper.h"
#include "support/FullDisk.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

namespace {

// Stands in for the scroll cell that the first-clear badges are pointed at with '.'. Both ids are
// 1, the stage and chapter that their test wins and claims.
struct ProbeCell : Component, IStageCell, IChapterCell {
    int stageId() const override { return 1; }
    int chapterId() const override { return 1; }
};
REGISTER_COMPONENT(ProbeCell);

struct WidgetTest : UITest {
    // The text is pasted into a tag, so it may carry attributes after the component's name. The
    // result is held by the base type, which is enough to ask whether it is lit.
    Ref<UIGameNotification> badge(std::string_view component) {
        const auto made =
            show(fmt::format("<Object use='UI/Kit/Badge'><ProbeCell/><{} m_icon='Dot'/></Object>", component));
        // Gives the new badge one step to settle before a test reads it.
        step();
        return made->get<UIGameNotification>();
    }
    static GameUINotificationHelper& badges() { return *GameUINotificationHelper::getInstance(); }
};

TEST_F(WidgetTest, ASecondToastTakesThePlaceOfTheFirstAndEndsByItself) {
    ui().createToastMsg("on");
    stepSeconds(2);
    ui().createToastMsg("off");
    stepSeconds(2);
    // The second toast is 2 seconds old here and the first would be 4. The text passed in is a
    // key: "off" is shown as "Off".
    EXPECT_EQ(textOf("Toast"), "Off");
    stepSeconds(2);
    EXPECT_FALSE(isShown("Toast"));
}

TEST_F(WidgetTest, AToolTipPointsAtItsParentAndClosesInRealTime) {
    const auto parent = show("<Object size='10 10' pos='40 30'/>");
    // Game time stands still from here on, so the tips can close by real time alone.
    TimeHelper::pause();
    int closes = 0;
    for (const auto anchor : enumValues<UIToolTip::eArrowAnchor>()) {
        const auto tip =
            ui().loadToolTip(parent, {"A text that is long enough to need more than one line of the bubble.", anchor,
                                      UIToolTip::eClose::Timer, 3, [&] { ++closes; }});
        stepSeconds(0.4f);
        EXPECT_LT(glm::distance(tip->object().resolveBelow("Arrow").position(), parent->position()), 0.01f)
            << enumName(anchor);
    }
    // Six anchors at 0.4 seconds take 2.4 seconds, so even the first tip is still short of its 3
    // seconds. After 3 more the last one is 3.4 seconds old, and six closes also prove that no tip
    // reports twice.
    EXPECT_EQ(closes, 0);
    stepSeconds(3);
    EXPECT_EQ(closes, 6);
}

TEST_F(WidgetTest, ASlotThatBecameAFragmentDescribesTheFragment) {
    const auto slot = show("<Object use='UI/Kit/Item'/>")->get<UIItem>();
    slot->initialize(301, 1);
    EXPECT_TRUE(isShown("Grade"));
    // Item 301 gives way to 13 in the same slot, so anything left over from the first call, such
    // as the grade, would show up below.
    slot->changeToFragmentItem(13, 1200);
    stepSeconds(1);
    EXPECT_FALSE(isShown("Grade"));
    EXPECT_EQ(textOf("Count"), "X 1,200");
    slot->onDesc();
    stepSeconds(0.3f);
    // The description must follow the id given last, not the 301 the slot began with.
    EXPECT_EQ(textOf("UIItemDescWindow/Title"), "13");
}

TEST_F(WidgetTest, AHudReturnedInTheMiddleOfAHealingFlashComesBackPlain) {
    Ref<UIHealthHud> hud;
    GamePoolHelper::getInstance()->createHealthHud(eResource::UIHeroHealthHud, {make("<Object/>"), 200},
                                                   [&](auto made) { hud = made; });
    // The callback has to run inside the create call, as the hud is used at once. The plain sprite
    // is kept to compare with after the return.
    const auto plain = hud->gauge()->bar()->getSprite();
    hud->setHealing(50);
    // 50 of a maximum of 200 is a quarter of the bar.
    EXPECT_EQ(hud->gauge()->fillAmount(), 0.25f);
    EXPECT_NE(hud->gauge()->bar()->getSprite(), plain);
    // No step has passed since the healing, so the hud goes back while its flash is still on. The
    // test's own reference lets it look at the hud afterwards.
    GamePoolHelper::getInstance()->Dispose();
    EXPECT_EQ(hud->gauge()->bar()->getSprite(), plain);
}

TEST_F(WidgetTest, ATowerHudWarnsAndMarksAnUpgradeForItsOwnTowerOnly) {
    enterBattle();
    const std::int64_t uuid = 7;
    const int price = tableOf<TowerUpgradeTable>().findRow(1, 1)->needMineral();
    hold(eCurrency::Mineral, price);
    Ref<UIHealthHud> hud;
    GamePoolHelper::getInstance()->createHealthHud(
        eResource::UIOurTowerHealthHud, {make("<Object/>"), 100, uuid, 1, 1, true}, [&](auto made) { hud = made; });
    const auto shows = [&](std::string_view name) { return hud->object().resolveBelow(name).isActiveSelf(); };

    // Uuid 8 is another tower's: the player can pay, but this hud must not react.
    ui().sendMessage(eUIMessage::CompleteConstructionTower, uuid + 1);
    EXPECT_FALSE(shows("Upgrade"));
    ui().sendMessage(eUIMessage::CompleteConstructionTower, uuid);
    EXPECT_TRUE(shows("Upgrade"));
    // Exactly the price was enough for the mark; one mineral less must take it away, without a new
    // message about the tower.
    hold(eCurrency::Mineral, price - 1);
    EXPECT_FALSE(shows("Upgrade"));
    // Plenty of minerals leaves the highest level as the one reason for the mark to stay hidden.
    hold(eCurrency::Mineral, 99999);
    ui().sendMessage(eUIMessage::UpgradeTower, uuid, tableOf<TowerUpgradeTable>().getMaxLevel(1));
    EXPECT_FALSE(shows("Upgrade"));

    const float threshold = rowOf<GameSettingRow>(GameSettingRow::eType::TowerHealthWarningPercentage)->toFloatValue();
    // The hud's maximum is 100, so health and percentage are the same number here. The warning
    // starts at the threshold itself, not just below it.
    hud->setHealth(threshold);
    EXPECT_TRUE(shows("Warning"));
    ui().sendMessage(eUIMessage::SetActiveTowerWarningBalloon, uuid, false);
    EXPECT_FALSE(shows("Warning"));
    // Seeing the fill on and then off, each within 0.3 seconds, is what proves that it blinks,
    // also after the balloon was switched off.
    EXPECT_TRUE(stepUntil([&] { return shows("Fill"); }, 0.3f) && stepUntil([&] { return !shows("Fill"); }, 0.3f));
    hud->setHealing(threshold + 1);
    // One point above the threshold ends the blinking: for a whole second the fill is not seen
    // hidden.
    EXPECT_FALSE(stepUntil([&] { return !shows("Fill"); }, 1));

    ui().sendMessage(eUIMessage::SetTowerAutoRepairStatus, eTowerAutoRepairStatus::Auto);
    hud->Dispose();
    // Had the pooled hud still listened, this message would have hidden the mark that Auto put up.
    ui().sendMessage(eUIMessage::SetTowerAutoRepairStatus, eTowerAutoRepairStatus::Manual);
    EXPECT_TRUE(shows("Repair")) << "it hears nothing in its pool";
}

TEST_F(WidgetTest, TheRestartCoverIgnoresTheBackKey) {
    ui().openRestartWindow(true);
    ui().backWindow();
    // An assertion, because the cast below throws if the load data is that of another scene.
    ASSERT_TRUE(stepUntil([] { return GameSceneHelper::getInstance()->isCurrentScene(eScene::Restart); }, 2));
    EXPECT_TRUE(dynamic_cast<RestartSceneLoadData&>(*GameSceneHelper::getInstance()->sceneLoadData()).isLoadTable);
}

TEST_F(WidgetTest, AConstructionHudCountsDownAndLeaves) {
    GamePoolHelper::getInstance()->createConstructionTimeHud(make("<Object/>"), eTeam::A, 3,
                                                             [](auto hud) { hud->start(3); });
    stepSeconds(1.5f);
    // About 1.5 of the 3 seconds are left and the text says 1, so it does not round up.
    EXPECT_EQ(textOf("Huds/Text"), "1");
    stepSeconds(2);
    EXPECT_FALSE(isShown("Huds/Text"));
}

// A crowd's hits once left tens of thousands of numbers rising at once.
TEST_F(WidgetTest, NoMoreDamageNumbersRiseAtOnceThanTheirPoolMayMake) {
    // Counts the numbers that hang under the scene's hud parent at this moment.
    const auto risen = [] {
        return std::ssize(UIScene::instance<UIGameScene>()->hudParent()->getAllInChildren<UIDamageHud>());
    };
    const auto target = make("<Object/>");
    for (int hit = 0; hit < 500; ++hit)
        GamePoolHelper::getInstance()->createDamageHud(target, hit);
    // The limit is looked up as the pool has it: from the resource's row to its pool's row. It
    // must stay below the 500 hits, or the test would no longer reach it.
    const int most = rowOf<PoolRow>(rowOf<ResourceRow>(toInt(eResource::UIDamageHud))->poolId())->maxCount();
    // Without this, a limit of 0 would let the next check pass with no numbers at all.
    EXPECT_GT(most, 0);
    EXPECT_EQ(risen(), most);

    stepSeconds(1);
    EXPECT_EQ(risen(), 0);
    // A full pool must recover: once the old numbers are gone, a new hit shows again.
    GamePoolHelper::getInstance()->createDamageHud(target, 7);
    EXPECT_EQ(risen(), 1);
}

TEST_F(WidgetTest, ARefusedRequestOpensTheErrorBox) {
    hold(eCurrency::Gem, 0);
    front().requestUseCurrency(eCurrency::Gem, 5);
    stepSeconds(0.3f);
    EXPECT_THAT(textOf("Body"), testing::HasSubstr("NotEnough"));
}

TEST_F(WidgetTest, TheBackKeyCancelsTheUpdateBoxOnce) {
    service<HostSystem>().setNetworkReachable(true);
    service<Store>().setUpdateAnswer({true, UpdateInfo{120, true}});
    int continued = 0;
    GameAndroidAppUpdateHelper::check(ui(), [&] { ++continued; });
    stepSeconds(1);
    // The box is open and unanswered, so the game must still be waiting.
    EXPECT_EQ(continued, 0);
    ui().backWindow();
    // The second press finds the box already dismissed and must not continue the game again.
    ui().backWindow();
    stepSeconds(1);
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(service<HostSystem>().openedUrls(), testing::IsEmpty());
}

TEST_F(WidgetTest, AcceptingTheReportBoxMailsTheExceptionAndQuits) {
    logExceptions([] { fail("Snapped"); });
    stepSeconds(0.5f);
    // The failure is provoked on purpose, so it is collected here before the box is answered.
    takeFailures();
    ui().getCurrentWindow<UIMsgBox>()->onOk();
    EXPECT_THAT(service<HostSystem>().openedUrls(), testing::ElementsAre(testing::HasSubstr("Snapped")));
    EXPECT_TRUE(app().isQuitting());
}

TEST_F(WidgetTest, AFailedSaveSaysWhatToDoAndLeavesWhyToTheLog) {
    // Logs what the save throws instead of letting it end the test.
    const auto save = [] { logExceptions([] { front().saveUsedDatas(); }); };
    const auto onAFullDisk = [&] {
        // The disk is full only as long as this object lives, so it has room again when the box is
        // read.
        const Testing::FullDisk disk;
        save();
    };
    const auto withEveryKeyRefused = [&] {
        // The trigger refuses each insert although the disk has room. It stays in the database
        // after the lambda, so this case has to come last.
        SqlConnection(dataFolder() / "prefs.db")
            .run("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'refused'); END");
        save();
    };
    const std::pair<std::function<void()>, std::string> failures[] = {
        {onAFullDisk, "The disk is full, so your progress could not be saved.\nFree at least 1 MB before you close "
                      "this message. The game will then close and try once more."},
        {withEveryKeyRefused, "Your progress could not be saved.\nThe game will close now and try once more.\nIf "
                              "this happens again, check that the disk is working and not write-protected."}};
    std::int64_t gold = 0;
    for (const auto& [failToSave, text] : failures) {
        // A new amount each round, 1 and then 2, gives the save something changed to write.
        hold(eCurrency::Gold, ++gold);
        failToSave();
        stepSeconds(0.5f);
        // Exactly one failure a round, and it names the database file, which the player's text
        // leaves out.
        EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::HasSubstr("prefs.db")));
        EXPECT_EQ(textOf("Body"), text);
        ui().getCurrentWindow<UIMsgBox>()->back();
        step();
    }
    SqlConnection(dataFolder() / "prefs.db").run("DROP TRIGGER refuse");
}

TEST_F(WidgetTest, MissionBadgesLightWhenAnAnswerClearsAMission) {
    const auto daily = badge("UIMissionRewardNotification m_types='DailyMissionReward'");
    const auto any = badge("UIAllMissionsRewardNotification m_types='AllMissionsReward'");
    EXPECT_FALSE(daily->isActive() || any->isActive());
    // No refresh follows: the answer to the request has to light both badges.
    front().request(Req_Login{.isAppStart = true});
    EXPECT_TRUE(daily->isActive() && any->isActive());
}

TEST_F(WidgetTest, FirstClearBadgesAreLitFromTheWinUntilTheClaim) {
    const auto stage =
        badge("UIStageFirstClearRewardNotification m_types='StageFirstClearReward' m_chapterScrollItem='.'");
    const auto chapter =
        badge("UIChapterFirstClearRewardNotification m_types='StageFirstClearReward' m_worldMapChapter='.'");
    EXPECT_FALSE(stage->isActive() || chapter->isActive());
    // Written straight into the server's data, with no request, so the badges have to be refreshed
    // by hand.
    GameLocalProtocol::getStageStatus()->clear(1);
    GameLocalProtocol::getStageProgress(1)->setLastClearDifficulty(eStageDifficulty::Easy);
    badges().refresh(eNotification::StageFirstClearReward);
    EXPECT_TRUE(stage->isActive() && chapter->isActive());
    front().request(Req_ReceiveFirstStageClearReward{.stageId = 1});
    badges().refresh(eNotification::StageFirstClearReward);
    EXPECT_FALSE(stage->isActive() || chapter->isActive());
}

TEST_F(WidgetTest, TheShopBadgeNoticesByItselfThatTheWaresAreDue) {
    front().requestGetPackageShop([](const auto& shop, int) {
        for (const auto& package : shop->e_items())
            package->check();
    });
    // Renewing the wares and resetting the flag makes the badge start dark.
    front().request(Req_RenewalGeneralShopItems{});
    front().request(Req_ResetGeneralShopAutoRenewaled{});
    const auto shop = badge("UIShopNotification m_types='GeneralShopAutoRenewal' m_updateTime='2'");
    EXPECT_FALSE(shop->isActive());
    // Only the wall clock jumps two days. The 2.5 seconds after it let the badge's 2-second update
    // come round once.
    service<Clock>().advanceVirtualWallClock(2 * ticksPerDay);
    stepSeconds(2.5f);
    EXPECT_TRUE(shop->isActive());
}

TEST_F(WidgetTest, TheAdvertsPackageNeverLightsThePackageBadge) {
    // The two packages that a new player is offered at once; the first takes the adverts away.
    writeAsset("Table/PackageShopTable.tsv", "id\tcells\n"
                                             "1\t0\t0\t0\t1\t10\t1\t0\t0\t0\t3\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\n"
                                             "2\t0\t0\t0\t1\t10\t1\t0\t0\t0\t3\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    // The tables are read again so that the two rows just written take effect.
    GameTableHelper::instance().initialize({});
    const auto packages = badge("UIPackageShopRewardNotification m_types='PackageShopReward'");
    EXPECT_TRUE(packages->isActive());
    // Only package 2 is marked as seen. Package 1 stays unseen, so a dark badge shows that it was
    // passed over.
    front().request(Req_CheckPackageShopItem{.packageShopId = 2});
    badges().refresh(eNotification::PackageShopReward);
    EXPECT_FALSE(packages->isActive());
}

TEST_F(WidgetTest, TheRankingBadgeNeedsAnUnclaimedPlaceWithAReward) {
    GameFireBaseDataBaseHelper::instance().initialize();
    const auto ranking = badge("UIRankingRewardNotification m_types='RankingReward'");
    const int lastPaid = tableOf<RankingRewardTable>().rowCount();
    // The last place with a reward is lit, the place after it is not, and first place is dark once
    // it was received.
    for (const auto& [place, received, isLit] :
         {std::tuple(lastPaid, 0, true), {lastPaid + 1, 0, false}, {1, 1, false}}) {
        FirebaseRankDatas lastWeek;
        FirebaseRankData entry;
        entry.setUuid(GameFireBaseDataBaseHelper::instance().myUuid());
        entry.setReceived(received);
        lastWeek.add(entry);
        entry.setUuid("other");
        entry.setPoint(1);
        // One rival with a point for each better place: for place 3, two of them stand ahead of
        // the player, who was added without points.
        for (int i = 1; i < place; ++i)
            lastWeek.add(entry);
        badges().refresh(eNotification::RankingReward, Args(lastWeek));
        EXPECT_EQ(ranking->isActive(), isLit) << place;
    }
}

} // namespace

} // namespace Game
