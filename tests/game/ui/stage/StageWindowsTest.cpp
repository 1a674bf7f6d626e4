/*
 * Plays battles through scripted taps and checks what the windows cost, pay, enable and show. A
 * test starts from a save, enters a stage and begins the battle. It then alternates play scripts,
 * which tap and wait on named widgets, with direct writes to the game's singletons that set up
 * balances, damage or a defeat. The results are read back from those same singletons, so a check
 * sees the state that the windows changed. A battle must have begun before the field is tapped,
 * and a tower must stand before tower() is called.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/entity/building/OurTower.h"
#include "game/helper/GameMsgHelper.h"
#include "game/server/member/LocalStage.h"
#include "game/server/packet/AllPackets.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/tower/UIUpgradeTowerPanel.h"
#include "game/world/StageHelper.h"
#include "game/world/stage/StageScene.h"
#include "playtest/Targets.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/store/PrefsKey.h"
#include "zelnor/system/LanguageHelper.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {
namespace {

// The map point the tests build on. The card test also uses the next one, 202, because by then
// this one is occupied.
constexpr int site = 201;

// The windows over a real stage, played by taps.
class StageWindowsTest : public LobbyTest {
protected:
    static EntityHelper& units() { return *EntityHelper::instance(); }
    static StageHelper& run() { return StageHelper::instance(); }
    static std::int64_t minerals() { return held(eCurrency::Mineral); }
    // Hands out a reference to the stage's list, not a copy, so ask again after a new stage has
    // been entered.
    static const std::vector<int>& cards() { return GameLocalDataHelper::getInstance()->stage()->cardIds(); }
    // Searches afresh on each call and needs at least one tower: at(0) fails on an empty result,
    // which is why a sale is checked with getCount instead.
    static Ref<OurTower> tower() { return units().findEntities<OurTower>(eEntity::Tower).at(0); }
    // Rows are keyed by stage times ten plus one, so stage 3 reads row 31. The battles here are
    // entered on Easy.
    static int clearGold(int stageId) { return rowOf<StageDifficultyRow>(stageId * 10 + 1)->clearRewardGold(); }
    // The damage is far beyond any health in these tests, so one hit kills without the test
    // knowing the agent's health.
    static void strikeDown(Ref<Agent> agent) { agent->setDamage(1e9f, 1, 0); }

    static void setMinerals(std::int64_t count) { setHeld(eCurrency::Mineral, count); }
    // Spends the whole balance before adding, so the result is exactly count and not count on top
    // of what was there.
    static void setHeld(eCurrency currency, std::int64_t count) {
        GameLocalDataHelper::getInstance()->requestUseCurrency(currency, held(currency));
        GameLocalDataHelper::getInstance()->requestAddCurrency(eUICurrencyPosition::Main, currency, count);
    }

    // The stage after those that are cleared.
    void fight(const Save& save) {
        // The save has to be in place before the stage is entered. With four stages cleared, the
        // battle is stage 5.
        start(save);
        GameLocalDataHelper::getInstance()->enterStage(save.clearedStages + 1, eStageDifficulty::Easy);
        beginBattle();
    }
    // Kept apart from fight() because a retry after a defeat comes back to the same Fight button
    // without a new save. The tap waits for SceneBlock to go.
    void beginBattle() { play("wait-for Fight \n wait 1.5 \n wait-for !SceneBlock \n wait 1 \n tap Fight \n wait 2"); }

    void tapField(Vec3 place) {
        // The camera moves first and gets half a second, because the screen point below is worked
        // out from where the camera then stands.
        WorldScene::instance<StageScene>()->panningZoomCamera()->setPosition(place);
        play("wait 0.5");
        session->hold(Camera::main()->worldToScreen(place), 0.05f);
        play("wait 0.4");
    }
    void tapTower() { tapField(tower()->center()->position()); }
    // Needs an empty site and enough minerals for the first cell. The wait covers the
    // construction, so the tower can be used on return.
    void buildTower() {
        tapField(units().getTowerDeployPosition(site));
        play("tap TowerCell/Build \n wait 4");
    }

    // Deals that card as the first of a free choice.
    void takeCard(int cardId) {
        // Makes a new draw and tells whether the wanted card leads it. The callback writes to a
        // local that is read straight afterwards, so it has to run before getSelectCards returns.
        const auto isFirst = [&] {
            bool result = false;
            run().getSelectCards(true, [&](const auto& ids, const auto&) { result = ids.at(0) == cardId; });
            return result;
        };
        // Set before the draws, so that they are made for a free choice and match the cost the
        // window is opened with.
        run().setNormalCardStatus(eCardSelectCost::Free);
        // Draws until chance puts the card first, and gives up after 5000 tries so that a card
        // which cannot be dealt fails instead of hanging. The assertion leaves only this helper;
        // the calling test runs on.
        for (int draws = 0; !isFirst(); ++draws)
            ASSERT_LT(draws, 5000) << cardId;
        // Opened only after the loop, with no further draw in between, so that slot 0 still holds
        // the wanted card.
        UIComponent::sendMessage(eUIMessage::OpenSelectNormalCardWindow, eCardSelectCost::Free);
        play("tap UISelectCard[0] \n wait-for !UISelectCardWindow");
    }
};

TEST_F(StageWindowsTest, ATowerIsBuiltUpgradedRepairedRebuiltAndSold) {
    fight({.clearedStages = 4});
    const Vec3 place = units().getTowerDeployPosition(site);
    tapField(place);
    EXPECT_TRUE(TimeHelper::isPause());
    play("tap TowerCell[1]/Empty \n wait 0.3 \n expect UIToolTip");
    shoot("deploy-tower");
    // Read again ahead of each purchase or sale, so that a check covers just the taps that follow
    // it.
    std::int64_t before = minerals();
    play("tap TowerCell/Build");
    EXPECT_EQ(minerals(), before - 70);
    play("wait 4");
    EXPECT_FALSE(TimeHelper::isPause());

    // A round sum that covers both purchases: 50 and 28 leave 922 of the 1000.
    setMinerals(1000);
    tower()->setDamage(400, 1, 0);
    tapTower();
    shoot("tower-panel");
    before = minerals();
    play("tap UIUpgradeTowerPanel/Upgrade \n wait 0.3");
    EXPECT_EQ(tower()->level(), 2);
    play("tap UIUpgradeTowerPanel/Repair");
    EXPECT_TRUE(tower()->stats().isFullHealth());
    EXPECT_EQ(minerals(), before - 50 - 28);

    // The panel must be gone before the wreck is tapped, or the later expectations could meet the
    // old panel.
    play("wait-for !UIUpgradeTowerPanel");
    strikeDown(tower());
    play("wait 2");
    tapField(place + Vec3(0, 0.3f, 0));
    shoot("wreck-panel");
    play("expect-text Repair/Price 42 \n expect-text Sell/Price +0 \n tap UIUpgradeTowerPanel/Repair \n wait 7");
    ASSERT_FALSE(tower()->isDead());

    tapTower();
    before = minerals();
    play("tap UIUpgradeTowerPanel/Sell");
    EXPECT_EQ(minerals(), before + 42);
    play("wait 1");
    EXPECT_EQ(units().getCount(eEntity::Tower), 0);
    // The same spot now opens the deploy window and not the tower panel, which shows that the sale
    // has freed the site.
    tapField(place);
    play("expect UIDeployTowerWindow \n back \n wait 0.5");
    EXPECT_FALSE(TimeHelper::isPause());
}

// Repair lights once the tower is short of any health. At the last level Upgrade turns grey: it takes a tap and does
// nothing.
TEST_F(StageWindowsTest, RepairIsEnabledForAnyDamageAndUpgradeGreysAtTheLastLevel) {
    fight({.clearedStages = 4});
    // Plenty for every level, so that a grey Upgrade can only mean the last level and not a lack
    // of minerals.
    setMinerals(100000);
    buildTower();
    tapTower();
    play("expect-disabled UIUpgradeTowerPanel/Repair \n expect-enabled UIUpgradeTowerPanel/Upgrade");
    // Away from the panel, which closes.
    play("tap 1268,790 \n wait-for !UIUpgradeTowerPanel 2");
    // The smallest damage the test deals. The assertion below makes sure that it registered, since
    // otherwise a disabled Repair would be right.
    tower()->setDamage(1, 1, 0);
    ASSERT_FALSE(tower()->stats().isFullHealth());
    tapTower();
    play("expect-enabled UIUpgradeTowerPanel/Repair");

    const int lastLevel = tableOf<TowerUpgradeTable>().getMaxLevel(tower()->id());
    // Ends on the tower's level and not on a number of taps, so it follows the table when levels
    // are added.
    while (tower()->level() < lastLevel)
        play("tap UIUpgradeTowerPanel/Upgrade \n wait 0.3");
    play("expect-disabled UIUpgradeTowerPanel/Upgrade");
}

TEST_F(StageWindowsTest, APanelWhoseTowerIsGoneChangesNothing) {
    fight({.clearedStages = 4});
    buildTower();
    // Both buttons would have something to do here: the tower is damaged and the minerals suffice.
    // An unchanged 1000 therefore means that the taps were refused, not that they were too dear.
    setMinerals(1000);
    tower()->setDamage(400, 1, 0);
    tapTower();
    // Taken while the tower can still be looked up. The second half needs it to open a panel for a
    // tower that no longer exists.
    const Uuid uuid = tower()->uuid();
    units().addRemoveEntity(uuid);
    play("wait 0.3 \n tap UIUpgradeTowerPanel/Repair \n tap UIUpgradeTowerPanel/Upgrade \n wait 0.3");
    EXPECT_EQ(minerals(), 1000);
    play("tap 60,400 \n wait-for !UIUpgradeTowerPanel 2");

    // The first half loses the tower under an open panel; this half opens the panel with an id
    // that is already dead. The failure is announced beforehand because opening is what raises it.
    const auto stale = std::make_shared<UIUpgradeTowerPanelData>();
    stale->resourceId = eResource::UIUpgradeTowerPanel;
    stale->entityUuid = uuid;
    stale->mapPointId = site;
    session->expectFailure("is gone");
    GameUIHelper::getInstance()->openGamePanel(stale);
    play("wait 0.5 \n tap UIUpgradeTowerPanel/Repair \n tap UIUpgradeTowerPanel/Upgrade \n wait 0.3");
    EXPECT_EQ(minerals(), 1000);
}

// As a saved line-up can after an update that took the soldier out.
TEST_F(StageWindowsTest, ALineUpSoldierThatIsNotOwnedLeavesItsSitEmpty) {
    // Enters the stage by hand instead of through fight(), because the line-up has to be changed
    // after entering and before the battle scene is played.
    start({.clearedStages = 6});
    GameLocalDataHelper::getInstance()->enterStage(7, eStageDifficulty::Easy);
    GameLocalDataHelper::getInstance()->stage()->soldierPreset()->regist(99, 0);
    session->expectFailure("Soldier 99 of the line-up is not owned");
    // The server's box says that it has no such soldier.
    play("wait-for Fight \n wait 1.5 \n expect UIMsgBox_1 \n expect UISoldierSpawnButton/Empty");
}

TEST_F(StageWindowsTest, TheKeepGrowsToItsLastLevelAndAShortfallOffersOneDelivery) {
    fight({.clearedStages = 1});
    setMinerals(0);
    tapField(units().getOurCastle()->center()->position());
    const std::int64_t before = minerals();
    play("tap UIUpgradeCastlePanel/Upgrade \n tap Deliver \n wait 2");
    EXPECT_EQ(minerals(), before + 50);
    setMinerals(0);
    play("tap UIUpgradeCastlePanel/Upgrade \n wait 10");
    shoot("out-of-mineral");
    play("expect-disabled Deliver \n tap UIOutOfMineralWindow/Close \n wait 0.5");
    // The delivery's rest shows about 110 after 10 seconds with the window open, so it began near
    // 120. The tolerance of 2 takes up the time of the taps.
    EXPECT_NEAR(run().adGetMineralCoolTime(), 110, 2);
    // The delivery rests until its cool-down has run out, which it does only while the window is open.
    run().setAdGetMineralCoolTime(1.5f);
    play(R"(tap UIUpgradeCastlePanel/Upgrade
            expect-disabled Deliver
            wait 1.5
            expect-enabled Deliver
            tap UIOutOfMineralWindow/Close
            wait 0.5)");
    // Closing the shortfall window returns to the castle panel, which still holds the pause.
    EXPECT_TRUE(TimeHelper::isPause());

    setMinerals(100000);
    const int maxLevel = tableOf<CastleUpgradeTable>().maxLevel();
    // As many taps as there are levels, which is enough from any starting level. Starting at level
    // 1, the last tap is spare and must not push the castle past its maximum.
    for (int taps = 0; taps < maxLevel; ++taps)
        play("tap UIUpgradeCastlePanel/Upgrade");
    EXPECT_EQ(units().getOurCastle()->level(), maxLevel);
    shoot("castle-panel");
    play("expect-text UIUpgradeCastlePanel/Price - \n tap 1000,500 \n wait-for !UIUpgradeCastlePanel");
    EXPECT_FALSE(TimeHelper::isPause());
}

TEST_F(StageWindowsTest, AutoRepairWaitsForTheThresholdAndTheMinerals) {
    fight({.clearedStages = 1});
    play("wait-for AutoRepair/UIToolTip \n wait 0.5");
    shoot("auto-repair");
    buildTower();
    // A reference to the tower's live stats, so the later checks see repairs made in the meantime.
    // It is good only while the tower stands.
    EntityStats& stats = tower()->stats();
    stats.setHealth(stats.maxHealth() * 0.5f);
    // AutoRepair is switched on once and stays on. Half health is above the threshold, so nothing
    // happens within the 1.2 seconds given for a check.
    play("tap AutoRepair \n wait 1.2");
    EXPECT_FALSE(stats.isFullHealth());
    // Now 30% is below the threshold but there is nothing to pay with. Only the minerals change
    // after this, so the repair that follows is owed to them alone.
    setMinerals(0);
    stats.setHealth(stats.maxHealth() * 0.3f);
    play("wait 1.2");
    EXPECT_FALSE(stats.isFullHealth());
    setMinerals(100);
    play("wait 1.2");
    EXPECT_TRUE(stats.isFullHealth());
}

TEST_F(StageWindowsTest, BackCancelsAChoiceOfCardsButNeverOneThatIsPaidFor) {
    fight({.clearedStages = 4, .gems = 100});
    setMinerals(500);
    play("tap Hunting \n wait 0.5 \n back \n wait-for !UISelectCardWindow");
    EXPECT_FALSE(TimeHelper::isPause());

    play("tap Hunting \n wait 0.5");
    shoot("cards");
    // The cancelled choice above was free, so this is still 500.
    const std::int64_t before = minerals();
    play("tap SeeField \n wait 0.5 \n expect !UISelectCardWindow");
    EXPECT_TRUE(TimeHelper::isPause());
    shoot("cards-aside");
    // Back right after the redraw must leave the window up, as minerals have been spent on it. The
    // next redraw then costs 30.
    play("tap ShowCards \n tap Redraw \n back \n tap SeeField \n wait 1 \n expect-text Redraw/Price 30");
    play("tap UISelectCard[2] \n back \n wait 0.2 \n expect UISelectCardWindow");
    // The redraw and the card take 120 together, leaving 380 of 500. Back, pressed while the
    // chosen card was being taken, gave nothing back.
    EXPECT_EQ(minerals(), before - 20 - 100);
    play("wait-for !UISelectCardWindow");
    EXPECT_EQ(cards().size(), 1);
    EXPECT_FALSE(TimeHelper::isPause());

    play("tap Hunting \n tap UISelectCard[3] \n tap UIOrderConfirmWindow/Buy \n wait-for !UISelectCardWindow");
    // This card is paid in gems after a confirmation: 15 of the 100.
    EXPECT_EQ(held(eCurrency::Gem), 85);
    EXPECT_EQ(cards().size(), 2);

    // Fills the hunting value so that the next choice is free. Opening that choice uses the value
    // up: it is 0 before any card is taken.
    run().addMonsterHuntingValue(100);
    play("wait 1.2 \n expect-text Hunting \"Free Card!\"");
    shoot("free-card");
    play("tap Hunting \n wait-for UISelectCard[0]/Take");
    EXPECT_EQ(run().monsterHuntingValue(), 0);
}

TEST_F(StageWindowsTest, CardsChangePricesAndSummonsAndAreListed) {
    // The hook puts soldier 2 into the line-up before the battle, so that the summon count read
    // next concerns a soldier who takes part.
    fight({.clearedStages = 4,
           .prepare = [] { ask(Req_RegistOrganize{.entityType = eEntity::Soldier, .id = 2, .sit = 1}); }});
    // Read before the card is taken; card 301 is expected to add one summon to it.
    const int swordsmen = run().soldierSummonCount().getCount(2) + 1;
    takeCard(301);
    play(fmt::format("expect \"CommonMenu/=X {}\"", swordsmen));
    // Card 209 is taken twice on purpose. The list at the end counts four common cards but stacks
    // the pair into one row marked X 2.
    for (const int cardId : {213, 214, 209, 209})
        takeCard(cardId);
    play("expect !Divine");
    takeCard(305);
    play("tap Divine \n wait 0.5 \n expect-text UIDivineToolTip Sunstrike");
    shoot("divine");

    // With no minerals at all, the build can succeed only if it is free.
    setMinerals(0);
    tapField(units().getTowerDeployPosition(site));
    shoot("free-tower");
    play("tap TowerCell/Build \n wait 1");
    EXPECT_EQ(tower()->orderMineral(), 0);
    // The free build covers one tower. The next site asks a price again, 53, where the first test
    // pays 70 without cards.
    tapField(units().getTowerDeployPosition(site + 1));
    play("expect-text Build/Price 53 \n back");

    play("tap Pause \n tap UIStagePauseWindow/Cards \n wait 0.5 \n expect-text NormalCommon/Count 4");
    play("expect-text CardRow[2]/Count \"X 2\" \n tap CardRow[1] \n tap Info \n wait 0.4");
    shoot("acquired-cards");
    play("tap Encourage \n expect None \n expect !CardRow");
}

TEST_F(StageWindowsTest, AVictoryAnnouncesItsUnlocksPaysDoubleOnceAndLeadsOn) {
    fight({.clearedStages = 2});
    strikeDown(units().getMonsterCastle());
    play("wait-for UIEntityUnlockWindow \n wait 1 \n back \n wait-for !UIEntityUnlockWindow \n wait 1");
    shoot("victory");
    // The button says what it adds before it is tapped, and no more once it has.
    play(fmt::format("expect-text Double/FirstCount +{} \n expect Double/SecondIcon", clearGold(3)));
    play("tap Double \n wait 0.5 \n expect !Double/Gifts \n expect \"Rewards/=X 600\" \n expect-disabled Double");
    play("tap NextStage \n wait-for !UIBattleSuccessWindow \n wait 3");
    // Checked after moving on, so it also shows that the doubled reward was paid once and that
    // leaving the window added nothing.
    EXPECT_EQ(held(eCurrency::Gold), 2 * clearGold(3));
    EXPECT_EQ(run().stageId(), 4);
    EXPECT_EQ(run().difficulty(), eStageDifficulty::Easy);
}

// In every shipped language. The colours are the same in all of them, so English alone measures contrast.
class VictoryReadingTest : public StageWindowsTest, public testing::WithParamInterface<eLanguage> {};

TEST_P(VictoryReadingTest, EveryTextOfAVictoryAndOfWhatItUnlocksReads) {
    // The language is stored by the hook, ahead of the battle, so that the windows are built in
    // it.
    fight({.clearedStages = 2, .prepare = [this] { PrefsHelper::setInt(PrefsKey::Language, toInt(GetParam())); }});
    session->setMeasuresContrast(GetParam() == eLanguage::En);
    strikeDown(units().getMonsterCastle());
    play("wait-for UIEntityUnlockWindow \n wait 1 \n expect-legible \n back \n wait-for !UIEntityUnlockWindow \n wait "
         "1");
    play("expect-legible \n expect-distinct Double/FirstIcon \n expect-distinct Double/SecondIcon");
}

std::vector<eLanguage> shippedLanguages() {
    // Taken from the enum, so a new language is tested without a change here. None is dropped
    // because it names no language to read.
    std::vector<eLanguage> languages = enumValues<eLanguage>();
    std::erase(languages, eLanguage::None);
    return languages;
}

// Names each case after its language. The test framework needs these names to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, VictoryReadingTest, testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return std::string(enumName(info.param)); });

TEST_F(StageWindowsTest, TheBackKeyKeepsAVictoryAndItsRewards) {
    fight({.clearedStages = 1});
    strikeDown(units().getMonsterCastle());
    // Leaves by the back key alone. The reward of stage 2 must be held in the lobby although no
    // button of the window was tapped.
    play("wait-for UIBattleSuccessWindow \n wait 1 \n back \n back");
    waitForLobby();
    EXPECT_EQ(held(eCurrency::Gold), clearGold(2));
}

TEST_F(StageWindowsTest, ADefeatIsContinuedOnceAndThenRetriedWithAFreeCard) {
    fight({.clearedStages = 1, .gems = 100});
    strikeDown(units().getOurCastle());
    play("wait-for UIBattleFailWindow \n wait 1.5");
    shoot("defeat");
    play("tap UIBattleFailWindow/Continue \n tap Ok \n wait 3 \n expect !UIBattleFailWindow");
    // Continuing costs 30 of the 100 gems. No gold yet: a defeat that is continued has not been
    // settled.
    EXPECT_EQ(held(eCurrency::Gem), 70);
    EXPECT_EQ(held(eCurrency::Gold), 0);
    EXPECT_FALSE(units().getOurCastle()->isDead());

    // Sets the second defeat directly instead of striking the castle down again. Continue has been
    // used, so it must now be greyed.
    GameMsgHelper::instance()->setStageSceneState(eStageSceneState::BattleFail);
    play("wait-for UIBattleFailWindow \n wait 0.5");
    EXPECT_FALSE(Playtest::findTargets("UIBattleFailWindow/Continue").at(0)->get<Button>()->isInteractable);
    play("tap UIBattleFailWindow/Retry \n wait-for UISelectCardWindow \n wait 1");
    shoot("encouragement");
    play("expect !UISelectCard/Gems \n tap UISelectCard[0] \n wait-for !UISelectCardWindow");
    // The retry leads back to the start of the stage, so the battle is begun again, and the card
    // picked in between must have come along.
    beginBattle();
    EXPECT_EQ(rowOf<CardRow>(cards().at(0))->cardType(), eCardType::Encourage);
    // In contrast to the 0 after the first defeat, the one that was not continued has paid.
    EXPECT_GT(held(eCurrency::Gold), 0);
}

// The card window's redraw is paid in minerals, the continue after a defeat in gems.
TEST_F(StageWindowsTest, TheRedrawAndTheContinueAreEnabledFromExactlyTheirPrice) {
    using enum GameSettingRow::eType;
    // The price 0 serves only to count the edges. Each edge gets a battle of its own, since the
    // defeat ends the one before.
    for (std::size_t edge = 0; edge < edgesOf(0).size(); ++edge) {
        fight({.clearedStages = 4});
        const auto [minerals, redrawCheck] = edgesOf(gameSettingValue(BaseMineralForRedrawCard))[edge];
        setMinerals(minerals);
        play(fmt::format("tap Hunting \n wait 0.5 \n {} Redraw", redrawCheck));

        // Back can close the window because the redraw was only looked at, not paid for. The gems
        // are then set before the defeat, so that its window opens with them.
        play("back \n wait-for !UISelectCardWindow");
        const auto [gems, continueCheck] = edgesOf(gameSettingValue(ContinueBattleGem))[edge];
        setHeld(eCurrency::Gem, gems);
        strikeDown(units().getOurCastle());
        play(fmt::format("wait-for UIBattleFailWindow \n wait 1.5 \n {} UIBattleFailWindow/Continue", continueCheck));
    }
}

// A victory leads on to the next stage only where there is one and its chapter is open. Here the second chapter
// needs the first's last stage on Normal.
TEST_F(StageWindowsTest, TheNextStageIsEnabledOnlyWhenItCanBePlayed) {
    // Replaces the table before the first battle, so that the outcome does not hang on the shipped
    // chapters.
    useTable("Chapter", "1 10501 3000 10501 6 0 1 30 60 60 120 100 240 0\n"
                        "2 10502 3000 10502 7 102 1.5 30 80 60 160 100 320 1\n"
                        "3 10503 3000 10503 8 201 1.6 30 100 60 200 100 400 2\n"
                        "4 10504 3000 10504 9 301 1.6 30 120 60 240 100 480 3\n");
    // The battle is one stage further than the count. Four cleared means stage 5 is won and 6
    // follows in the same chapter; nine means 10 is won and 11 lies in a chapter still closed; 39
    // means 40 is won.
    const std::pair<int, std::string_view> cases[] = {
        {4, "expect-enabled"},
        {9, "expect-disabled"},
        // The last has none after it.
        {39, "expect-disabled"},
    };
    for (const auto& [cleared, check] : cases) {
        fight({.clearedStages = cleared});
        strikeDown(units().getMonsterCastle());
        play("wait-for UIBattleSuccessWindow \n wait 1.5");
        // Some victories ask for a review first.
        if (!Playtest::findTargets("UIReviewBox").empty())
            play("back \n wait-for !UIReviewBox");
        play(fmt::format("{} NextStage", check));
    }
}

} // namespace
} // namespace Game
