/*
 * Plays the third stage by taps and messages, and checks its battle rules, its controls and the
 * geometry of what the camera shows. The fixture's enter leads to the count-down before the
 * battle; from there the tests tap Fight, steer units or send the screen's messages by hand. State
 * is read from the running scene and the server's stage data, and sometimes set there to reach an
 * edge quickly. The later tests measure controls and models once per layout or window size, and
 * then work through the maps of the stage table by arithmetic, without playing those stages.
 * FieldView does that arithmetic for the two camera tests.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/picking/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/entity/EntityHelper.h"
#include "game/entity/building/Castle.h"
#include "game/entity/character/Hero.h"
#include "game/helper/GameMsgHelper.h"
#include "game/helper/GamePoolHelper.h"
#include "game/helper/GameResourceHelper.h"
#include "game/map/GameMap.h"
#include "game/map/MapData.h"
#include "game/map/StagePanningZoomingCamera2D.h"
#include "game/server/data/RewardDatas.h"
#include "game/server/packet/AllPackets.h"
#include "game/settings/GameOptionHelper.h"
#include "game/settings/GameSettings.h"
#include "game/skill/SkillHelper.h"
#include "game/table/AllTables.h"
#include "game/table/GameTableHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/LoadWidget.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/hud/UIValueHuds.h"
#include "game/ui/common/scene/UIGameScene.h"
#include "game/ui/lobby/LobbyTest.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/ui/stage/UIStagePlaybackSpeed.h"
#include "game/ui/stage/card/UIHuntingButton.h"
#include "game/ui/stage/soldier/UISoldierControlPanel.h"
#include "game/ui/stage/wave/UIScreenMonsterSigns.h"
#include "game/world/stage/StageScene.h"
#include "game/world/stage/WaveSystem.h"
#include "playtest/Targets.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {
namespace {

using State = eStageSceneState;

// The third stage, the first with a hero, played by taps.
class StageScreenTest : public LobbyTest {
protected:
    // Returns half a second into the count-down, with the battle not yet begun. The pass and the
    // layout are set between start, which makes the data they belong to, and entering the stage,
    // so that the stage's screen is built with them.
    void enter(bool hasPremiumPass = false, eStageLayout layout = eStageLayout::A) {
        start({.clearedStages = 2});
        if (hasPremiumPass)
            server().getData<LocalSeasonPassData>()->seasonPass()->setActivePremium();
        GameOptionHelper::instance().setStageLayout(layout);
        server().enterStage(3, eStageDifficulty::Easy);
        play("wait-for CountDown \n wait 0.5");
    }

    static GameLocalDataHelper& server() { return *GameLocalDataHelper::getInstance(); }
    static EntityHelper& units() { return *EntityHelper::instance(); }
    static State state() { return static_cast<State>(WorldScene::instance()->getCurStateMachineCase()); }
    static std::int64_t energy() { return server().stage()->energy()->count(); }
    static std::int64_t minerals() { return server().stage()->mineral()->count(); }
    // Measured from the middle of the screen, so a negative value means the left half, as the
    // layout tests use it.
    static float xOf(std::string_view target) { return Playtest::findTarget(target).position().x; }

    // Kills the keep, waits for the screen block to come and go, and then continues the battle. An
    // ASSERT that fails in here leaves this helper but not the test that called it, so the
    // caller's later checks may then fail as well.
    void loseAndContinue() {
        units().getOurCastle()->setDamage(1e9f, 1, 0);
        play("wait-for SceneBlock 5 \n wait-for !SceneBlock \n wait 1");
        ASSERT_EQ(state(), State::BattleFail);
        // As the result window does.
        TimeHelper::writeTimeScale(1);
        GameMsgHelper::instance()->setStageSceneState(State::Continue);
        play("wait 1.5");
        ASSERT_EQ(state(), State::Battle);
    }
};

TEST_F(StageScreenTest, TheCountDownStartsTheBattleAndOnlyThenEnergyCharges) {
    enter();
    // Fight is not tapped in this test: 25 seconds in, the intro still runs and no energy has
    // come, and within the next six the count-down has to end it unaided.
    play("wait 25");
    EXPECT_EQ(state(), State::IntroEvent);
    EXPECT_EQ(energy(), 0);
    play("wait-for !Fight 6 \n wait 5.5");
    EXPECT_EQ(state(), State::Battle);
    EXPECT_EQ(energy(), 3);
}

TEST_F(StageScreenTest, TheEndOfTheIntroReachesNoTutorialWhenNoneIsLeft) {
    start({.clearedStages = 2});
    ASSERT_TRUE(UITutorialHelper::isNullInstance());
    server().enterStage(3, eStageDifficulty::Easy);
    // The listeners need the scene to exist, and they have to be in place before the intro ends,
    // so the test waits for the scene alone and not for the count-down.
    ASSERT_TRUE(session->waitUntil([] { return WorldScene::instance<StageScene>() != nullptr; }, 10));
    std::map<eUIMessage, int> told;
    std::vector<UIHelperMsg::Listener> listeners;
    for (const auto message : {eUIMessage::EndStageIntroEvent, eUIMessage::TutorialAnimationEndIntroEvent}) {
        // The message is captured by value because the loop variable is gone after its round,
        // while the counts are shared by reference. The listeners are kept in a list since
        // unregistering takes the same pointer again.
        listeners.push_back(
            std::make_shared<const UIComponentCallback>([&, message](const Args&) { ++told[message]; }));
        UIHelper::instance()->registMessage(message, listeners.back());
    }
    play("wait-for CountDown \n wait 3");
    EXPECT_EQ(told[eUIMessage::EndStageIntroEvent], 1);
    EXPECT_EQ(told[eUIMessage::TutorialAnimationEndIntroEvent], 0);
    // The callbacks refer to the local counts, so they are taken off before the test returns. The
    // indices follow the order of the loop above.
    UIHelper::instance()->unregistMessage(eUIMessage::EndStageIntroEvent, listeners[0]);
    UIHelper::instance()->unregistMessage(eUIMessage::TutorialAnimationEndIntroEvent, listeners[1]);
}

TEST_F(StageScreenTest, SoldiersCostEnergyAndFollowOrders) {
    enter();
    play("tap Gift \n tap SoldiersLeft/Soldier[0]");
    EXPECT_EQ(energy(), 10) << "no soldier before the battle";

    // The gift's ten energy pays for two calls, which one held touch makes in a row. A call brings
    // as many soldiers as the summon count says, hence the factor of 2 below.
    play("tap Fight \n hold SoldiersLeft/Soldier[0] 1");
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(units().getCount(eEntity::Soldier), 2 * StageHelper::instance().soldierSummonCount().getCount(1));

    play("tap Orders/Defend \n tap ShowStats \n expect Stats[0] \n wait 3 \n tap Empty[0] \n tap Empty[0] \n wait 0.3");
    EXPECT_EQ(server().stage()->soldierAction(), eSoldierAction::Defense);
    // Two taps on the same empty place must leave a single tooltip, not a second one on top.
    EXPECT_EQ(Playtest::findTargets("Empty/UIToolTip").size(), 1u);
    shoot("stage-soldiers");
}

// Before the battle the energy stands still, so each count holds while it is looked at.
TEST_F(StageScreenTest, ASoldiersButtonIsEnabledExactlyWhileTheEnergyPaysForOneAndNotWhilePaused) {
    enter();
    const LocalItemPtr energyItem = server().stage()->energy();
    // Setting the count alone changes the data; the message is what tells the screen to look at it
    // again.
    const auto setEnergy = [&](std::int64_t count) {
        energyItem->setCount(count);
        UIComponent::sendMessage(eUIMessage::RefreshEnergy, energyItem);
    };
    const int price = rowOf<SoldierRow>(server().stage()->getSoldierId(0))->energyForSpawn();
    for (const auto& [count, check] : edgesOf(price)) {
        setEnergy(count);
        play(fmt::format("{} SoldiersLeft/Soldier[0]", check));
    }

    // The pause window covers the button meanwhile; once it has gone, the button lights before the next charge.
    setEnergy(price);
    play("tap Fight \n wait 0.5 \n tap Pause \n wait 0.5");
    // The button is held by reference and asked directly, since a check through the script would
    // have to reach it under the pause window.
    const Ref<Button> button = Playtest::findTarget("SoldiersLeft/Soldier[0]").get<Button>();
    EXPECT_FALSE(button->isInteractable);
    play("back \n wait-for !UIStagePauseWindow 1");
    EXPECT_TRUE(button->isInteractable);
}

// While the cards are chosen the menus are put away, and a touch where a soldier's button was spawns nothing.
TEST_F(StageScreenTest, AMenuThatIsPutAwayTakesNoTouches) {
    enter();
    play("tap Fight \n wait 0.5");
    const LocalItemPtr energyItem = server().stage()->energy();
    // A full gauge rules out that a lack of energy is what stops the soldier from coming.
    energyItem->setCount(server().stage()->maxEnergy());
    UIComponent::sendMessage(eUIMessage::RefreshEnergy, energyItem);
    // The place is taken while the button still stands there. The touch follows right after the
    // message, while the menu may still be on its way out.
    const Vec2 button = Playtest::pointToTouch("SoldiersLeft/Soldier[0]");
    UIComponent::sendMessage(eUIMessage::ShowStageBottomMenu, false);
    session->hold(button, 0.05f);
    play("wait 1 \n expect !SoldiersLeft/Soldier[0]");
    EXPECT_EQ(units().getCount(eEntity::Soldier), 0);
    // Once the menu is back the button is enabled, so it was the putting away that swallowed the
    // touch.
    UIComponent::sendMessage(eUIMessage::ShowStageBottomMenu, true);
    play("expect-enabled SoldiersLeft/Soldier[0]");
}

// The advert's gift of energy rests for its cool-down. Fight rests while the game is paused before the battle.
TEST_F(StageScreenTest, TheGiftRestsForItsCoolDownAndFightWhilePaused) {
    enter();
    play("tap Pause \n wait 0.5");
    const Ref<Button> fight = Playtest::findTarget("Fight").get<Button>();
    EXPECT_FALSE(fight->isInteractable);
    play("back \n wait-for !UIStagePauseWindow 1 \n expect-enabled Fight");

    const float coolDown = static_cast<float>(gameSettingValue(GameSettingRow::eType::AdEnergyChargeCoolTime));
    // Looked at twice around the end: one second before the cool-down is over the button is still
    // dark, and 1.5 seconds later, half a second past the end, it is lit.
    play(fmt::format("tap Gift \n expect-disabled Gift \n wait {} \n expect-disabled Gift \n wait 1.5 \n "
                     "expect-enabled Gift",
                     coolDown - 1));
}

TEST_F(StageScreenTest, EnergyIsUpgradedToTheLastLevelAndItsMaximumRaisedTwice) {
    enter();
    // Far more than the upgrades cost, so that the last level and not the price ends the row of
    // taps.
    server().requestAddCurrency(eUICurrencyPosition::Main, eCurrency::Mineral, 100000);
    play("tap CommonMenu/Upgrade \n expect-text Gauge/Rate 0.70/s");
    const int levels = tableOf<EnergyUpgradeTable>().rowCount();
    // Together with the tap above this is one more than the table has rows. The level still ends
    // at the row count, so a tap at the last level changes nothing.
    for (int i = 0; i < levels; ++i)
        play("tap CommonMenu/Upgrade");
    EXPECT_EQ(server().stage()->energy()->level(), levels);
    play("expect-text CommonMenu/Upgrade/Price -");

    const int maximum = server().stage()->maxEnergy();
    // The second tap falls into the cool-down of the first, so the maximum grows by 5 and not by
    // 10.
    play("tap RaiseMax \n tap RaiseMax");
    EXPECT_EQ(server().stage()->maxEnergy(), maximum + 5);
    play("wait-for !RaiseMax/Cooling 61 \n tap RaiseMax \n expect !RaiseMax");
    EXPECT_EQ(server().stage()->maxEnergy(), maximum + 10);
    // During the wait the gauge has filled to the maximum of that time, which was maximum + 5. The
    // second raise lifts the limit without filling the new room.
    EXPECT_EQ(energy(), maximum + 5);
}

TEST_F(StageScreenTest, TheHeroIsCalledSteeredFollowedAndCalledAgain) {
    enter();
    play("tap Fight \n wait 0.5");
    const auto before = minerals();
    play("tap CallHero \n wait 2");
    EXPECT_EQ(minerals(), before - rowOf<HeroSpawnRow>(1)->mineral());

    const Vec3 from = units().getHero()->position();
    play("drag Pad 60 0 0.1 1");
    const Vec3 to = units().getHero()->position();
    EXPECT_GT(to.x, from.x + 1);
    EXPECT_FALSE(units().getHero()->isPadHeld());
    // Dragging the field moves the hero out of view, which brings up the sign that points to him.
    // Following him brings him back into view, and the sign goes again.
    play("drag 1000,300 -900 0 \n wait-for HeroSign/Content 2");
    shoot("stage-hero");
    play("tap Follow \n expect-text Follow/Text On \n wait-for !HeroSign/Content 3");

    units().getHero()->setDamage(1e9f, 1, 0);
    // The new hero is not followed until the player asks for it again, though the one before him
    // was.
    play("wait 4 \n tap CallHero \n expect-text Follow/Text Off");
    EXPECT_FALSE(Entity::checkIsDead(units().getHero()));
}

TEST_F(StageScreenTest, AtDoubleSpeedTheSkillButtonWaitsForTheSkillsOwnCooldown) {
    enter(true);
    play("tap Fight \n tap Speed \n tap CallHero \n wait 1 \n tap Skill \n expect Skill/Cooling");
    // As a cast that finds a target does.
    const Uuid hero = units().heroUuid();
    const int skillId = rowOf<HeroRow>(1)->skillId();
    // The cooldown is set to its full length by hand, so the test does not depend on a monster
    // being in reach.
    SkillHelper::instance().setCoolTime(hero, skillId,
                                        rowOf<SkillRow>(skillId)->stats().getIntValue(eStat::SkillCooldown));
    play("wait-for Skill/Emblem");
    // The same hero must still be there: the emblem could also come back with a newly called one.
    // With that ruled out, the emblem has to mean that the skill's own cooldown is over, also at
    // double speed.
    EXPECT_EQ(units().heroUuid(), hero);
    EXPECT_FALSE(SkillHelper::instance().isCoolTime(hero, skillId));
}

TEST_F(StageScreenTest, AContinueKeepsTheSpeedAndATransformedHerosSkill) {
    const TempFolder pack;
    const std::string heroes = readFile(Resources::builtPack("bramblekeep") / "assets/Table/HeroTable.tsv");
    // The whole built table is written again with one row added, hero 99, whose skill is 6. The
    // pack has to be in the options before enter starts the game.
    pack.write("assets/Table/HeroTable.tsv", heroes + "99\t10001\t1\t1,2\t0\t40001\t30001\t6\t0\t0\t0\t47001\t112\n");
    options.assetPacks.push_back(pack.path());
    enter(true);
    play("tap Fight \n tap Speed \n tap CallHero");
    // Changes the hero's id as a transformation would leave it, just before the battle is lost.
    StageHelper::instance().setHeroId(99);
    loseAndContinue();
    // The helper has set the speed to 1 on the way, so the 2 seen here was brought back by the
    // continue.
    EXPECT_EQ(TimeHelper::timeScale(), 2);
    // The id goes back to 1 before the hero is called, so the icon of skill 6 on the button comes
    // from what the continue kept and not from the present id.
    StageHelper::instance().setHeroId(1);
    play("tap CallHero \n wait 0.5");
    const auto icon = Playtest::findTarget("Skill/Emblem").get<Image>()->sprite;
    EXPECT_EQ(icon, GameResourceHelper::getInstance()->getSprite(rowOf<SkillRow>(6)->iconId()));
}

TEST_F(StageScreenTest, PauseHoldsTheSpeedAndLeadsToARetryOrTheLobby) {
    enter(true);
    play("tap Fight \n tap Speed \n tap Pause \n wait 0.5");
    shoot("stage-pause");
    // Called directly, because the pause window covers the button for a tap. Even so the change of
    // speed must not set the paused game going.
    Playtest::findTarget("Speed").get<UIStagePlaybackSpeed>()->onClick();
    EXPECT_EQ(TimeHelper::timeScale(), 0);
    play("back \n wait-for !UIStagePauseWindow 1 \n expect Speed/Two");
    EXPECT_EQ(TimeHelper::timeScale(), 2);

    // A retry begins anew: the wave count is at zero and the double speed is dropped. Leaving for
    // the lobby must not carry the pause's time scale of 0 along either.
    play("tap Pause \n tap Retry \n wait-for CountDown \n expect-text WaveInfo/Wave \"Wave 0/5\"");
    EXPECT_EQ(TimeHelper::timeScale(), 1);
    play("tap Fight \n tap CallHero \n tap Pause \n tap Exit");
    waitForLobby();
    EXPECT_EQ(TimeHelper::timeScale(), 1);
}

TEST_F(StageScreenTest, TheMirroredLayoutSwapsTheCornersAndDoubleSpeedNeedsThePass) {
    enter(false, eStageLayout::B);
    EXPECT_LT(xOf("Fight"), 0);
    shoot("stage-mirrored-ready");
    play("tap Fight \n wait 2 \n tap Speed \n expect NeedPass");
    EXPECT_EQ(TimeHelper::timeScale(), 1);
    EXPECT_LT(xOf("CallHero"), 0);
    // Mirrored, the row runs inward from the right edge, with the first soldier outermost.
    EXPECT_GT(xOf("SoldiersRight/Soldier[0]"), xOf("SoldiersRight/Locked[0]"));
    play("tap CallHero \n tap Skill");
    // The boss alarm and the warning are sent as messages, so the test need not fight its way to a
    // boss. Three seconds later they must have gone again by themselves.
    UIComponent::sendMessage(eUIMessage::EnterBoss, 5);
    UIComponent::sendMessage(eUIMessage::ShowStageWarning);
    play("wait 0.9 \n expect Hud/Warning");
    shoot("stage-mirrored");
    play("wait 3 \n expect !NeedPass \n expect !Hud/Warning \n expect !UIBossAlarm");
}

TEST_F(StageScreenTest, WavesAreCalledEarlyAndHoldingOutThroughTheLastWins) {
    enter();
    play("tap Fight \n expect-text UIScreenMonsterSign/Count 4 \n wait-for UIScreenMonsterSign/Wait");
    // The first tap arms the sign, a tap elsewhere disarms it, and the next one arms it again. It
    // takes one more tap on the armed sign to call the wave, so a stray touch calls none.
    play("tap UIScreenMonsterSign \n expect Armed \n tap ShowStats \n expect !Armed \n tap UIScreenMonsterSign");
    shoot("stage-call-wave");
    const auto before = minerals();
    play("tap UIScreenMonsterSign \n wait 0.5 \n expect-text WaveBanner/Amount \"X 30\"");
    EXPECT_EQ(WaveSystem::instance()->wave(), 2);
    // More than the bonus of 30, since minerals also come in by other ways while the wave is
    // called.
    EXPECT_GT(minerals(), before + 30);

    // Removes the monsters on the field and then plays the commands given, so that the fight
    // itself decides nothing in this test.
    const auto clearField = [&](std::string_view wait) {
        units().setDeadEntities(eEntity::Monster);
        play(wait);
    };
    // The two taps arm and call. Until the last wave is called there must be no clear count-down,
    // even with the field empty.
    while (WaveSystem::instance()->wave() < 5) {
        clearField("expect !UIStageClearCoolTime \n wait-for UIScreenMonsterSign/Wait");
        play("tap UIScreenMonsterSign \n tap UIScreenMonsterSign \n wait 0.5");
    }
    shoot("stage-last-wave");
    clearField("wait 10");
    loseAndContinue();
    play("expect-text UIStageClearCoolTime/Seconds 49");
    int seconds = 0;
    // Clears the field once a second so that the keep outlasts the count-down. The count shows 49
    // with a part of a second still to run, so the fiftieth turn sees the success; the limit of 60
    // ends the loop if it does not come.
    for (; state() == State::Battle && seconds < 60; ++seconds)
        clearField("wait 1");
    EXPECT_EQ(seconds, 50);
    EXPECT_EQ(state(), State::BattleSuccess);
}

TEST_F(StageScreenTest, ASpawnPointThatTheMapLacksGetsNoSign) {
    enter();
    // The sixth stage has a second road.
    play("expect-failure \"Failed find map point 102\"");
    // The announced failure has to be declared before this point, as creating the signs is what
    // reports it. Of the wave's two spawn points this map has one, so one sign is made.
    const auto signs = Object::create("Signs", Playtest::findTarget("Hud"))->add<UIScreenMonsterSigns>();
    signs->create(61);
    EXPECT_EQ(signs->object().childCount(), 1);
}

TEST_F(StageScreenTest, ASignHeldInACornerOrOverAPointUnderAControlStaysOutFromUnderTheControls) {
    for (const eStageLayout layout : {eStageLayout::A, eStageLayout::B}) {
        enter(false, layout);
        play("tap Fight \n tap CallHero \n wait 1");
        const auto signs = Playtest::findTarget("MonsterSigns").get<UIScreenMonsterSigns>();
        const UICanvas& canvas = UIHelper::instance()->canvasGroup().getFirstCanvas();
        const Vec3 centre = Camera::main()->object().position();
        // A point 500 units out on both axes lies far beyond the view, so the sign is pushed into
        // that corner of the screen, where the controls stand.
        for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            const auto sign = loadWidget<UIScreenMonsterSign>(eResource::UIScreenMonsterSign, signs->object());
            sign->object().setName("Corner");
            // The controls to avoid are handed over before the sign is initialized, as for the
            // signs that the stage makes itself.
            sign->setKeepClearOf(signs->keepClearOf());
            sign->initialze(canvas.rtCanvas(), canvas.rtSafeArea(), centre + Vec3(corner * 500.f, 0), Vec3(0));
        }
        play("wait 0.1");
        // The tap is the check: it has to reach the sign and not a control lying over it.
        for (int i = 0; i < 4; ++i)
            play(fmt::format("tap MonsterSigns/Corner[{}]", i));
        if (layout == eStageLayout::A)
            shoot("stage-corner-signs");
        // And where its point is on the screen, but under a control: a burrow by the bottom bar, say. One at a time,
        // since signs of nearby points may stand in the same place.
        for (const Ref<Object>& corner : Playtest::findTargets("MonsterSigns/Corner"))
            corner->setActive(false);
        for (const char* control : {"Skill", "Pad", "UISoldierSpawnButton/Soldier", "Hunting", "WaveInfo"}) {
            const Vec2 pixel = Playtest::visibleArea(Playtest::findTarget(control)).centre();
            // The middle of the control, taken back into the world and laid on the plane of the
            // field. A sign for this point would stand right under the control if it did not move
            // aside.
            const Vec3 under = Camera::main()->screenToWorld({pixel, 0}) * Vec3(1, 1, 0);
            const auto sign = loadWidget<UIScreenMonsterSign>(eResource::UIScreenMonsterSign, signs->object());
            sign->object().setName("Under");
            sign->setKeepClearOf(signs->keepClearOf());
            sign->initialze(canvas.rtCanvas(), canvas.rtSafeArea(), under, Vec3(0));
            play("wait 0.1 \n tap MonsterSigns/Under");
            // Put away so that the next round finds its own sign under the same name.
            sign->object().setActive(false);
        }
    }
}

// The playtest command with which the pictures of the docs aim the camera: it drags a place to the middle, or toward it
// as far as the camera's bounds let it go.
TEST_F(StageScreenTest, APanToBringsAPlaceToTheMiddleAsFarAsTheBoundsLet) {
    enter();
    const Vec2 middle = Vec2(service<Screen>().size) / 2.f;
    const auto shown = [](Vec2 world) { return Vec2(Camera::main()->worldToScreen({world, 0})); };
    play("tap Fight \n pan-to 2 -1");
    EXPECT_LT(glm::distance(shown({2, -1}), middle), 4.f);
    const float before = Camera::main()->object().position().x;
    play("pan-to 1000 0");
    // The place asked for lies far outside the map, so the camera stops at its bound. The further
    // drag to the right must then change nothing, which tells the bound from a pan that gave up
    // early.
    const float after = Camera::main()->object().position().x;
    EXPECT_GT(after, before + 1);
    play("drag 640,400 -400 0 \n wait 1");
    EXPECT_NEAR(Camera::main()->object().position().x, after, 0.01f) << "stopped short of the bound";
}

// Where a fight at a road point is drawn, in world units from it: the units, their bars and the numbers over them.
const Rect fightAtAPoint{{-1.5f, -0.6f}, {1.5f, 3.f}};

// A tower on a site, in world units from it: the tallest, its bar and the warning balloon over it.
const Rect towerOnASite{{-1.1f, -0.8f}, {1.1f, 4.2f}};

Rect moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

// The field as the camera shows it at one window size and one zoom. The screen and the controls are in canvas units
// around the screen's centre.
struct FieldView {
    // Centred on zero, as are the boxes of the controls.
    Rect screen;
    // The camera's size is half the height of its view, so this is the screen's height over twice
    // the zoom: a height of 800 at zoom 5 gives 80.
    float unitsPerWorldUnit;
    std::vector<Rect> controls;

    // Where the camera comes to rest when it heads for the aim and keeps inside the map: a view larger than the map
    // keeps to its right and top edges.
    Vec2 centreFor(Vec2 aim, const Rect& map) const {
        // Half the view in world units: a screen of 1280 by 800 at 80 units per world unit gives 8
        // by 5.
        const Vec2 half = screen.size() / (2 * unitsPerWorldUnit);
        // On a map from -10 to 10 an aim of 7 is held back to 2 when half the view is 8. On a map
        // from -6 to 6 the two limits cross, at 2 and -2; the min is taken last and wins, which
        // puts the view's right edge on the map's.
        return glm::min(glm::max(aim, map.min + half), map.max - half);
    }
    Vec2 toScreen(Vec2 world, Vec2 centre) const { return (world - centre) * unitsPerWorldUnit; }
    Rect toScreen(const Rect& world, Vec2 centre) const {
        return {toScreen(world.min, centre), toScreen(world.max, centre)};
    }
    // Whole on the screen, and no control over it.
    bool showsClear(const Rect& shown) const {
        // The part on the screen equals the whole box just when nothing of it sticks out.
        return screen.intersection(shown) == shown &&
               std::ranges::none_of(controls, [&](const Rect& control) { return control.overlaps(shown); });
    }
};

// At both ends of the zoom, at every window size and in both layouts: the camera aimed at any road point or tower site,
// as a drag leaves it or as it follows the hero there, shows the fight there clear; following the hero at his place by
// the keep, it shows the keep and its bar clear.
TEST_F(StageScreenTest, TheCameraAimedAtAnyRoadPointOrTowerSiteShowsItClearOfTheControlsAtEverySize) {
    for (const eStageLayout layout : {eStageLayout::A, eStageLayout::B}) {
        enter(false, layout);
        const auto& camera = *WorldScene::instance<StageScene>()->panningZoomCamera();
        play("tap Fight \n tap CallHero \n wait 2");
        const auto keep = units().getOurCastle();
        const Vec2 keepAt(keep->position());
        // Taken relative to the keep's foot, as are the hero's place and the bar below, so that
        // they can be laid on the castle point of another map.
        const Rect body = moved(Playtest::findTarget("KeepModel").get<RectCollider>()->bounds(), -keepAt);
        const Vec2 heroPlace = Vec2(keep->getHeroPosition()) - keepAt;
        const Vec2 barAt = Vec2(Playtest::findTarget("KeepModel/Health").position()) - keepAt;
        for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1080}, {2400, 1080}}) {
            // The controls are measured again after each resize, because their boxes in canvas
            // units depend on the window's shape.
            play(fmt::format("resize {} {} \n wait 0.1", width, height));
            const auto signs = Playtest::findTarget("MonsterSigns").get<UIScreenMonsterSigns>();
            const Vec2 screenSize = UIHelper::instance()->canvasGroup().getFirstCanvas().rtSafeArea().size();
            const std::vector<Rect> controls = controlBoxes(signs->keepClearOf(), signs->object(), screenSize / 2.f);
            // Without controls the checks below would pass for nothing.
            ASSERT_GT(controls.size(), 10U);
            const Rect bar = Playtest::findTarget("UIOurCastleHealthHud").rect().worldBounds();
            // The bar's size is taken in the signs' space, the same units as the boxes of the
            // controls. The difference of two corners leaves out where the bar stands at the
            // moment.
            const Vec2 barSize =
                glm::abs(Vec2(signs->object().toLocal({bar.max, 0}) - signs->object().toLocal({bar.min, 0})));
            // The two ends are the hard cases: zoomed in, the fight takes up the most room, and
            // zoomed out, the map's bounds hold the camera back the most.
            for (const float zoom : {camera.orthogonalSizeRange().min, camera.orthogonalSizeRange().max}) {
                const FieldView view{Rect::around({}, screenSize), screenSize.y / (2 * zoom), controls};
                const auto where = [&](const MapData& map, int pointId, std::string_view aim) {
                    return fmt::format("{} point {} {} at {}x{}, zoom {}, layout {}", map.m_tileData.name, pointId, aim,
                                       width, height, zoom, enumName(layout));
                };
                // The maps are loaded as data and none of these stages is entered. The controls
                // and the keep measured in the third stage serve for them too.
                for (const int stageId : tableOf<StageTable>().getIds()) {
                    auto map = fromJson<MapData>(GameResourceHelper::loadMapData(stageId));
                    map.setGameStatus();
                    const Rect bounds =
                        Rect::around(Vec2(map.mapBoundaryData().offset), Vec2(map.mapBoundaryData().size));
                    for (const eMapPointType type : {eMapPointType::Castle, eMapPointType::Spawn, eMapPointType::Way})
                        for (const auto& point : map.m_mapPointData.getPoints(type)) {
                            const Vec2 at(point->position());
                            // Near the edge of the map the camera cannot centre the point, so the
                            // fight moves toward the controls. That shift is what this check is
                            // about.
                            const Vec2 centre = view.centreFor(at, bounds);
                            EXPECT_TRUE(view.showsClear(view.toScreen(moved(fightAtAPoint, at), centre)))
                                << where(map, point->id, "aimed at");
                        }
                    for (const eMapPointType type : {eMapPointType::Tower, eMapPointType::MonsterTower})
                        for (const auto& point : map.m_mapPointData.getPoints(type)) {
                            const Vec2 at(point->position());
                            const Vec2 centre = view.centreFor(at, bounds);
                            EXPECT_TRUE(view.showsClear(view.toScreen(moved(towerOnASite, at), centre)))
                                << where(map, point->id, "aimed at");
                        }
                    for (const auto& point : map.m_mapPointData.castlePointDatas) {
                        // Monster castles have no place for the hero, so the view that follows him
                        // there does not arise.
                        if (point->isMonster)
                            continue;
                        const Vec2 at(point->position());
                        // The camera heads for the hero's place beside the keep, while the body
                        // and the bar are laid out from the keep's own foot.
                        const Vec2 centre = view.centreFor(at + heroPlace, bounds);
                        // The body scales with the zoom, but the bar keeps its size on the canvas;
                        // so it is the bar's place alone that goes through toScreen.
                        EXPECT_TRUE(view.showsClear(view.toScreen(moved(body, at), centre)) &&
                                    view.showsClear(Rect::around(view.toScreen(at + barAt, centre), barSize)))
                            << where(map, point->id, "the keep of");
                    }
                }
            }
        }
    }
}

// What a castle's model draws, in world units from its foot.
Rect drawnAround(const Object& model) {
    // Starts inside out, so the first corner met sets both the minimum and the maximum.
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<SpriteRenderer>& renderer : model.getAllInChildren<SpriteRenderer>())
        if (renderer->sprite)
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 1)}) {
                // The lower left and upper right corners of the sprite's bounds go through the
                // renderer's own transform, so its scale and its place in the model count.
                const Vec2 at(renderer->object().toWorld({renderer->sprite->bounds().at(corner), 0}));
                drawn = {glm::min(drawn.min, at), glm::max(drawn.max, at)};
            }
    return moved(drawn, -Vec2(model.position()));
}

// The first view of every stage, at every window size and in both layouts: while the field is readied the camera rests
// on the nest, which shows whole with its bar; the intro then ends on the keep, which shows whole with its bar, while
// the nest shows whole with its bar or not at all. Clear of the controls before the battle and of those in it.
TEST_F(StageScreenTest, TheFirstViewShowsTheNestAndThenTheKeepWholeAndClearAtEverySize) {
    // In world units from the castle's foot, so that it can be moved to the castle point of
    // another map.
    struct Castle {
        Rect body;
        Vec2 barAt;
    };
    // What one window size gives, in canvas units around the screen's centre. The two lists of
    // controls are filled by separate measurements, one before the battle and one in it.
    struct AtSize {
        Vec2 screenSize;
        float introZoom = 0;
        std::vector<Rect> ready, battle;
        // The nest's bar is the keep's in another colour.
        Vec2 bar;
    };
    const std::pair<int, int> sizes[] = {{1280, 800}, {1920, 1080}, {2400, 1080}};
    for (const eStageLayout layout : {eStageLayout::A, eStageLayout::B}) {
        enter(false, layout);
        const auto& camera = *WorldScene::instance<StageScene>()->panningZoomCamera();
        const auto castle = [](const Ref<Entity>& entity) {
            const Object& shown = entity->model()->object();
            const Vec2 at(shown.position());
            return Castle{drawnAround(shown), Vec2(shown.find("Health")->position()) - at};
        };
        const Castle keep = castle(units().getOurCastle());
        const Castle nest = castle(units().getMonsterCastle());
        std::map<std::pair<int, int>, AtSize> at;
        // Called twice, with the battle starting in between. The second call finds the entry of
        // the same size and adds the battle's controls to it, leaving the list from before the
        // battle as it was.
        const auto measure = [&](bool isBattle) {
            for (const auto& [width, height] : sizes) {
                play(fmt::format("resize {} {} \n wait 0.1", width, height));
                const auto signs = Playtest::findTarget("MonsterSigns").get<UIScreenMonsterSigns>();
                AtSize& here = at[{width, height}];
                here.screenSize = UIHelper::instance()->canvasGroup().getFirstCanvas().rtSafeArea().size();
                // Read after the resize, since this zoom is kept for each window size and may
                // differ between them.
                here.introZoom = camera.introOrthographicSize();
                (isBattle ? here.battle : here.ready) =
                    controlBoxes(signs->keepClearOf(), signs->object(), here.screenSize / 2.f);
                const Rect bar = Playtest::findTarget("UIOurCastleHealthHud").rect().worldBounds();
                here.bar =
                    glm::abs(Vec2(signs->object().toLocal({bar.max, 0}) - signs->object().toLocal({bar.min, 0})));
            }
        };
        // The order matters: the controls shown before the battle can be measured only while Fight
        // has not been tapped.
        measure(false);
        play("tap Fight \n wait 1");
        measure(true);
        for (const int stageId : tableOf<StageTable>().getIds()) {
            auto map = fromJson<MapData>(GameResourceHelper::loadMapData(stageId));
            map.setGameStatus();
            const Rect bounds = Rect::around(Vec2(map.mapBoundaryData().offset), Vec2(map.mapBoundaryData().size));
            // The flag asks for the monsters' castle: false gives the keep, true the nest.
            const Vec2 keepAt(map.getCastlePoint(false)->position()), nestAt(map.getCastlePoint(true)->position());
            for (const auto& [size, here] : at) {
                const auto where = [&](std::string_view what) {
                    return fmt::format("{} {} at {}x{}, layout {}", map.m_tileData.name, what, size.first, size.second,
                                       enumName(layout));
                };
                // The body is scaled by the view's zoom, while the bar goes in with its fixed size
                // on the canvas. Both have to be clear.
                const auto shows = [&](const FieldView& view, Vec2 centre, const Castle& castle, Vec2 foot) {
                    return view.showsClear(view.toScreen(moved(castle.body, foot), centre)) &&
                           view.showsClear(Rect::around(view.toScreen(foot + castle.barAt, centre), here.bar));
                };
                const auto view = [&](float zoom, const std::vector<Rect>& controls) {
                    return FieldView{Rect::around({}, here.screenSize), here.screenSize.y / (2 * zoom), controls};
                };
                // While the field is readied the camera stands at its widest zoom, with the
                // controls from before the battle on the screen.
                const FieldView readied = view(camera.orthogonalSizeRange().max, here.ready);
                EXPECT_TRUE(shows(readied, readied.centreFor(nestAt, bounds), nest, nestAt))
                    << where("the nest as the field is readied");
                // The view in which the intro ends is also the one in which the battle begins, so
                // the same picture is held against both sets of controls.
                for (const auto* controls : {&here.ready, &here.battle}) {
                    const FieldView intro = view(here.introZoom, *controls);
                    const Vec2 centre = intro.centreFor(Vec2(map.getCameraPoint()), bounds);
                    EXPECT_TRUE(shows(intro, centre, keep, keepAt)) << where("the keep after the intro");
                    // Out means that neither the body nor the bar touches the screen. A nest cut
                    // by the edge is not out, and it is not whole either, so it fails the check
                    // below.
                    const bool nestIsOut =
                        !intro.screen.overlaps(intro.toScreen(moved(nest.body, nestAt), centre)) &&
                        !intro.screen.overlaps(Rect::around(intro.toScreen(nestAt + nest.barAt, centre), here.bar));
                    EXPECT_TRUE(nestIsOut || shows(intro, centre, nest, nestAt)) << where("the nest after the intro");
                }
            }
        }
    }
}

// Hits that land together, on one unit or on units side by side, in one frame or a few frames apart: their numbers read
// as separate numbers all through their rise, at every window size, and each lands within the settings' range around
// its unit.
TEST_F(StageScreenTest, DamageNumbersThatLandTogetherReadApartAndStayByTheirUnit) {
    struct Landing {
        std::string name;
        int units;
        // In world units, between units side by side.
        float apart;
        // Dealt out to the units in turn, so with more hits than units the first unit is hit
        // again.
        std::vector<int> hits;
        // At 0 the hits land in the same frame, as no step is taken between them.
        int framesBetweenHits = 0;
    };
    const Landing landings[] = {{"two on one unit", 1, 0, {28, 36}},
                                {"three on one unit", 1, 0, {32, 32, 40}},
                                {"three on one unit, a frame apart", 1, 0, {366, 32, 40}, 1},
                                {"two on one unit, a quarter of a second apart", 1, 0, {28, 36}, 8},
                                {"one on each of three units", 3, 0.5f, {366, 32, 40}},
                                {"two on a unit and one beside it", 2, 0.6f, {28, 36, 366}}};
    enter();
    play("tap Fight \n wait 1");
    const fMinMax range = GameSettings::instance()->common().damageHudRandomOffsetRangeX;
    // Collected anew at each call, since the numbers disappear one after another as they fade.
    const auto numbers = [] { return UIScene::instance<UIGameScene>()->hudParent()->getAllInChildren<UIDamageHud>(); };
    for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1080}, {2400, 1080}}) {
        play(fmt::format("resize {} {} \n wait 0.1", width, height));
        const UICanvas& canvas = UIHelper::instance()->canvasGroup().getFirstCanvas();
        // Again and again, since where a number lands is drawn by chance.
        for (int round = 0; round < 10; ++round)
            for (const Landing& landing : landings) {
                const std::string what = fmt::format("{} at {}x{}", landing.name, width, height);
                const Vec3 middle = Camera::main()->object().position() * Vec3(1, 1, 0);
                std::vector<Ref<Object>> units;
                for (int i = 0; i < landing.units; ++i) {
                    // Bare objects stand in for the units: they do not move or fight, so nothing
                    // but the hits given here makes numbers.
                    units.push_back(Object::create("Unit"));
                    units.back()->setPosition(middle + Vec3(landing.apart * static_cast<float>(i), 0, 0));
                }
                std::map<const UIDamageHud*, float> unitXOf;
                for (std::size_t i = 0; i < landing.hits.size(); ++i) {
                    // With two units and the hits 28, 36 and 366, the first unit gets 28 and 366
                    // and the second gets 36.
                    const Ref<Object>& unit = units[i % units.size()];
                    GamePoolHelper::getInstance()->createDamageHud(unit, landing.hits[i]);
                    const float unitX = GraphicHelper::worldToCanvasPosition(*Camera::main(), canvas.rtCanvas(),
                                                                             canvas.rtSafeArea(), unit->position())
                                            .x;
                    for (const Ref<UIDamageHud>& number : numbers())
                        unitXOf.try_emplace(number.get(), unitX);
                    for (int frame = 0; frame < landing.framesBetweenHits; ++frame)
                        session->step();
                }
                // If a number had already gone, or one were left over from the landing before, the
                // comparisons below would be made on the wrong set.
                ASSERT_EQ(numbers().size(), landing.hits.size()) << what;
                for (const Ref<UIDamageHud>& number : numbers()) {
                    // Measured along x from the unit the number belongs to. The hundredth allowed
                    // on both sides is for rounding, not for a wider range.
                    const float offset = number->object().rect().anchoredPosition().x - unitXOf.at(number.get());
                    EXPECT_TRUE(offset >= range.min - 0.01f && offset <= range.max + 0.01f) << what << ": " << offset;
                }
                // Goes through the whole rise frame by frame. It ends with no number left, which
                // the next landing relies on.
                while (!numbers().empty()) {
                    std::vector<Rect> shown;
                    for (const Ref<UIDamageHud>& number : numbers()) {
                        const Object& value = *number->object().find("Value");
                        // A number that has faded to a quarter or less is hardly seen any more, so
                        // it may touch another.
                        if (value.get<UiGroup>()->alpha > 0.25f)
                            shown.push_back(
                                Playtest::screenArea(value, Rect::around({}, value.get<Label>()->preferredSize())));
                    }
                    // At least a pixel of the field between them.
                    for (std::size_t i = 0; i < shown.size(); ++i)
                        for (std::size_t j = i + 1; j < shown.size(); ++j) {
                            // One of the two boxes is made larger by 2 in width and height, which
                            // is one pixel on each side; so boxes that merely stand edge to edge
                            // already fail.
                            const bool touch =
                                Rect::around(shown[i].centre(), shown[i].size() + 2.f).overlaps(shown[j]);
                            EXPECT_FALSE(touch) << what;
                        }
                    session->step();
                }
                // The units are removed after their numbers have gone, so the next landing finds
                // an empty field at the same place.
                for (const Ref<Object>& unit : units)
                    unit->destroy();
            }
    }
}

// A banner opens above the fight: with the camera following the hero, it covers neither him nor his bar.
TEST_F(StageScreenTest, ABannerOpensClearOfTheHeroTheCameraFollows) {
    enter();
    play("tap Fight \n tap CallHero \n wait 2 \n tap Follow");
    for (const auto& [width, height] : {std::pair{1280, 800}, {1920, 1080}, {2400, 1080}}) {
        // The wait after the resize gives the camera time to settle on the hero again before the
        // banner opens.
        play(fmt::format("resize {} {} \n wait 1.5", width, height));
        GameUIHelper::getInstance()->createToastMsg("summon_additional_monster");
        play("wait 0.5");
        const Rect banner = Playtest::visibleArea(Playtest::findTarget("UIGameToastMsg/Toast"));
        const Vec3 hero = units().getHero()->position();
        const Camera& camera = *Camera::main();
        // Takes the same box around the hero as the camera tests take around a road point, brought
        // to pixels to match the banner's area.
        const Rect fight{Vec2(camera.worldToScreen(hero + Vec3(fightAtAPoint.min, 0))),
                         Vec2(camera.worldToScreen(hero + Vec3(fightAtAPoint.max, 0)))};
        // An empty area overlaps nothing, so without this the check below would also pass with no
        // banner shown.
        EXPECT_FALSE(banner.isEmpty());
        EXPECT_FALSE(banner.overlaps(fight)) << width << "x" << height;
    }
}

// Lit up for a free card, the Draw Card button still shows nothing outside what the camera keeps the fight clear of;
// nor does the energy gauge, whose plate takes no part in a tap of its own.
TEST_F(StageScreenTest, TheDrawCardButtonAndTheEnergyGaugeCoverNoMoreThanTheirControls) {
    enter();
    play("tap Fight");
    // Fills the hunting value to its maximum in one go, which lights the button's glow without any
    // monster being hunted.
    StageHelper::instance().addMonsterHuntingValue(gameSettingValue(GameSettingRow::eType::MaxHuntingValue));
    play("wait 1.5 \n expect Hunting/Glow");
    const auto signs = Playtest::findTarget("MonsterSigns").get<UIScreenMonsterSigns>();
    // Controls and visuals are both brought into this object's space, so that their boxes can be
    // compared directly.
    const Object& space = signs->object();
    const Vec2 screenSize = UIHelper::instance()->canvasGroup().getFirstCanvas().rtSafeArea().size();
    const std::vector<Rect> controls = controlBoxes(signs->keepClearOf(), space, screenSize / 2.f);
    for (const char* target : {"Hunting", "UIChargeEnergy/Gauge"})
        for (const Ref<UiVisual>& visual : Playtest::findTarget(target).getAllInChildren<UiVisual>()) {
            const Object& shown = visual->object();
            if (!shown.isActive() || !shown.hasRect())
                continue;
            // As drawn unturned: the light that turns is round.
            const Rect box = Rect::around(Vec2(space.toLocal(shown.position())),
                                          shown.rect().size() * Vec2(shown.worldScale()) / Vec2(space.worldScale()));
            // The whole visual has to lie inside one control's box, with half a unit allowed for
            // rounding. Two neighbouring boxes that cover it together do not count.
            const auto holds = [&](const Rect& control) {
                return glm::all(glm::lessThanEqual(control.min, box.min + 0.5f)) &&
                       glm::all(glm::greaterThanEqual(control.max, box.max - 0.5f));
            };
            EXPECT_TRUE(std::ranges::any_of(controls, holds)) << shown.path();
        }
}

// Over every spawn point of every map, at both ends of the zoom, a wave sign stands off the road on which its monsters
// come out and off the fight there: right of its point, or left where the road leaves rightward.
TEST_F(StageScreenTest, AWaveSignStandsOffTheRoadAndTheFightAtThePointItCalls) {
    enter();
    const auto& camera = *WorldScene::instance<StageScene>()->panningZoomCamera();
    // Loaded for its measurements alone; it is not tied to a spawn point.
    const auto sign = loadWidget<UIScreenMonsterSign>(eResource::UIScreenMonsterSign, Playtest::findTarget("Hud"));
    const Rect right = sign->object().rect().bounds();
    // The sign's rectangle begins to the right of its own origin, which stands for the point. The
    // mirrored box below makes sense just because of that.
    ASSERT_GT(right.min.x, 0);
    // Mirrored about the point, so the two edges change places: 20 to 100 on the right becomes
    // -100 to -20 on the left.
    const Rect left{{-right.max.x, right.min.y}, {-right.min.x, right.max.y}};
    const float screenHeight = UIHelper::instance()->canvasGroup().getFirstCanvas().rtSafeArea().size().y;
    for (const float zoom : {camera.orthogonalSizeRange().min, camera.orthogonalSizeRange().max})
        for (const int stageId : tableOf<StageTable>().getIds()) {
            auto map = fromJson<MapData>(GameResourceHelper::loadMapData(stageId));
            map.setGameStatus();
            // The inverse of the scale in FieldView: at zoom 5 and a height of 800 one canvas unit
            // covers 0.0125 world units. The sign keeps its size on the canvas, so it covers more
            // of the field the further the zoom goes out.
            const float worldUnitsPerUnit = 2 * zoom / screenHeight;
            for (const auto& spawn : map.m_mapPointData.spawnPointDatas) {
                const Vec2 at(spawn->position());
                // The first point after the spawn tells which way the road leaves; a road that
                // goes straight up or down counts as not leaving rightward.
                const bool leavesRight = map.m_mapPointData.findPoint(spawn->getFirstNextId())->position().x > at.x;
                const Rect& shown = leavesRight ? left : right;
                const Rect covered{at + shown.min * worldUnitsPerUnit, at + shown.max * worldUnitsPerUnit};
                EXPECT_FALSE(covered.overlaps(moved(fightAtAPoint, at)))
                    << map.m_tileData.name << " sign of " << spawn->id << " at zoom " << zoom;
                for (const eMapPointType type : {eMapPointType::Spawn, eMapPointType::Way})
                    for (const auto& point : map.m_mapPointData.getPoints(type)) {
                        const Vec2 road(point->position());
                        // The distance from the road point to the nearest part of the sign, and
                        // zero inside it. For a sign from (2, 0) to (4, 1) and a road point at
                        // (-1, 5), the gaps are 3 and 4, which gives 5.
                        const float apart =
                            glm::length(glm::max(glm::max(covered.min - road, road - covered.max), Vec2(0)));
                        // The points mark the middle of the road, so the sign has to keep half a
                        // road's width away.
                        EXPECT_GE(apart, map.m_mapPointData.roadWidth / 2)
                            << map.m_tileData.name << " sign of " << spawn->id << " on point " << point->id
                            << " at zoom " << zoom;
                    }
            }
        }
}

// The sign's face stands beside its point with the pointer turned to the point, and a tap on the face calls the wave.
TEST_F(StageScreenTest, AWaveSignPointsAtItsPointFromBesideIt) {
    enter();
    play("tap Fight \n wait-for UIScreenMonsterSign/Wait \n wait 0.5");
    const Object& sign = Playtest::findTarget("UIScreenMonsterSign");
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getFirstCanvas();
    const Vec3 spawn = GameMap::instance()->findPoint(101)->position();
    const Vec2 onCanvas =
        GraphicHelper::worldToCanvasPosition(*Camera::main(), canvas.rtCanvas(), canvas.rtSafeArea(), spawn);
    // The canvas position is taken through the sign's parent, because the sign and its parts are
    // compared in world space below.
    const Vec2 point(sign.parent()->toWorld({onCanvas, 0}));
    const Rect drawn = Playtest::findTarget("UIScreenMonsterSign/Face").rect().worldBounds();
    // The sign's own position is at the point, and its face must leave that place free. The sign's
    // rectangle still reaches over the face, so that a touch there belongs to the sign.
    EXPECT_FALSE(drawn.contains(Vec2(sign.position())));
    EXPECT_TRUE(sign.rect().worldBounds().contains(drawn.centre()));
    const Vec2 pointer = Vec2(Playtest::findTarget("UIScreenMonsterSign/Pointer").position()) - drawn.centre();
    // Both directions start at the middle of the face. A dot product above 0.99 means they differ
    // by less than about eight degrees.
    EXPECT_GT(glm::dot(glm::normalize(pointer), glm::normalize(point - drawn.centre())), 0.99f);
    play("tap UIScreenMonsterSign/Face \n expect Armed");
}

TEST_F(StageScreenTest, TheControlPanelKeepsItsChoiceThroughADragButNotATap) {
    enter();
    const auto panel = GameResourceHelper::getInstance()->instantiate<UISoldierControlPanel>(
        std::string("UI/Stage/UISoldierControlPanel"));
    // Put under the screen's Hud first and initialized after that, so the panel is set up in the
    // place where it will be used.
    panel->object().setParent(Playtest::findTarget("Hud"), false);
    panel->initialize();
    play("tap Sit0 \n expect Sit0/Select \n expect !Sit3");
    shoot("stage-control-panel");
    // A release 5 pixels away is a drag and keeps the choice; 4 pixels is still a tap and drops
    // it. The drag comes first because the tap leaves no choice to keep.
    for (const float distance : {5.f, 4.f}) {
        service<Input>().press({700, 400});
        // Press and release fall into separate frames, and the panel is updated after each, so
        // that it sees the touch begin as well as end.
        session->step();
        panel->update();
        service<Input>().release({700 + distance, 400});
        session->step();
        panel->update();
        play(distance == 5 ? "expect Sit0/Select" : "expect !Sit0/Select");
    }
    play("tap Drawer/Tab \n wait-for !Sit0 1");
}

} // namespace
} // namespace Game
