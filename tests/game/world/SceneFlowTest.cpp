/*
 * Follows the game from its first scene through the logo to a stage or the lobby, and on to the
 * idle mode and restarts. Saved state decides the path, so the tests first prepare preferences,
 * locale or store answers and then launch. A restart keeps what was stored, which lets one test
 * act as several sessions of the same player. Several tests damage stored blocks in between and
 * follow how the loss is told.
 */
#include "engine/assets/Scenes.h"
#include "engine/input/Input.h"
#include "engine/platform/HostSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/Store.h"
#include "engine/render/Quality.h"
#include "engine/text/Typesetter.h"
#include "game/helper/GameSoundHelper.h"
#include "game/settings/GameOptionHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/world/GameTest.h"
#include "game/world/StageHelper.h"
#include "game/world/afk/AFKScene.h"
#include "game/world/scene/LobbyScene.h"
#include "game/world/scene/PassingScenes.h"
#include "playtest/Targets.h"
#include "zelnor/store/PrefsHelper.h"
#include "zelnor/system/LanguageHelper.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Game {
namespace {

using testing::HasSubstr;

class SceneFlowTest : public GameTest {
protected:
    // The first start belongs to a new player and serves to store the finished tutorial. The
    // second finds it done and leads to the lobby.
    void startUpAsAVeteran() {
        startUp();
        server().requestSetCompleteTutorial(eTutorialId::Soldier);
        restart();
        startUp();
    }

    // Changes one bit of the block's stored text, and returns the text as it is now.
    static std::string spoil(const std::string& block) {
        // The block must hold text already. Flipping the lowest bit of the middle character turns
        // an A into an @, for example, and keeps the length. Call it between restart and launch,
        // so that the next start is the one that reads the damage.
        std::string stored = service<Preferences>().getString(block);
        stored[stored.size() / 2] ^= 1;
        service<Preferences>().setString(block, stored);
        return stored;
    }

    // What the box that the launch opens says; nothing when none opens.
    std::vector<std::string> boxOfTheLaunch() {
        // Leaves the box open, so a test that wants to go on has to answer it. A timeout gives the
        // empty list and not a failure.
        launch();
        if (!stepUntil([] { return shown("Boxes/Center") != nullptr; }))
            return {};
        return Playtest::textsOf(*shown("Boxes/Body"));
    }

    // The stored text as it is now.
    std::string spoilTheCurrencyOfAGermanVeteran() {
        // Damage and language are set after the restart, since they are meant for the session that
        // the next launch begins.
        startUpAsAVeteran();
        restart();
        std::string stored = spoil("Currency");
        PrefsHelper::setInt("Language", toInt(eLanguage::De));
        return stored;
    }
};

TEST_F(SceneFlowTest, ANewPlayerSeesTheLogoForTwoSecondsAndThenTheFirstStage) {
    launch();
    // The backdrop comes first and alone, so the two seconds are counted from the moment the logo
    // appears.
    ASSERT_TRUE(stepUntil([] { return shown("Title/Backdrop") != nullptr; }));
    EXPECT_FALSE(shown("Title/Logo"));
    ASSERT_TRUE(stepUntil([] { return shown("Title/Logo") != nullptr; }));
    EXPECT_EQ(app().targetFrameRate(), 30);
    // Brackets the two seconds: at 1.9 the logo must still stand, and at 2.1 the next scene must
    // have come.
    stepSeconds(1.9f);
    EXPECT_FALSE(scenes().isCurrentScene(eScene::Start));
    stepSeconds(0.2f);
    EXPECT_TRUE(scenes().isCurrentScene(eScene::Start));

    awaitLoadingScreen();
    EXPECT_EQ(stageState(), eStageSceneState::IntroEvent);
    EXPECT_EQ(StageHelper::instance().stageId(), 1);
}

TEST_F(SceneFlowTest, TheLanguageIsTheSavedOneElseTheDevicesAndAlwaysOneThatIsShipped) {
    // Replaces the logo scene with one that ships only English and Japanese, so that German can
    // stand for a language the game lacks.
    writeAsset("Scene/Logo.xml", R"(<Scene><Object name="Logo"/>
        <Object><UILogoScene m_logo="Logo"/><LogoScene m_localePlugin="."/><LocalePlugin m_validLanguages="En, Jp"/></Object>
      </Scene>)");
    // Each call is one more session of the same player. Without a saved language given, the one
    // that the session before stored stays in force.
    const auto settle = [&](std::optional<eLanguage> saved, std::string device) {
        restart();
        if (saved)
            PrefsHelper::setInt("Language", toInt(*saved));
        service<HostSystem>().setLocale({std::move(device), "XX"});
        launch();
        step(8);
        // The choice is written back, so it decides the next session too.
        EXPECT_EQ(PrefsHelper::getInt("Language"), toInt(LanguageHelper::language()));
        return service<Typesetter>().language();
    };
    // Nothing is saved yet, so the device decides.
    EXPECT_EQ(settle({}, "ja"), "ja");
    // The first session saved Japanese, which now wins over an English device.
    EXPECT_EQ(settle({}, "en"), "ja");
    // A saved language that is not shipped gives English, even though the device's Japanese is
    // available.
    EXPECT_EQ(settle(eLanguage::De, "ja"), "en");
}

TEST_F(SceneFlowTest, AnUpdateOfferHoldsTheStartUpUntilItIsDeclined) {
    service<Store>().setUpdateAnswer({true, UpdateInfo{120, true}});
    launch();
    // Long enough for the logo to have come if the offer did not hold it back.
    stepSeconds(5);
    EXPECT_TRUE(shown("Boxes/Cancel"));
    EXPECT_FALSE(shown("Title/Logo"));
    // The back button answers the offer, and the start-up goes on from there.
    service<Input>().pressBack();
    EXPECT_TRUE(stepUntil([] { return shown("Title/Logo") != nullptr; }));
}

TEST_F(SceneFlowTest, APartOfTheSaveThatCannotBeReadIsToldOnceInThePlayersLanguage) {
    const std::string stored = spoilTheCurrencyOfAGermanVeteran();

    EXPECT_EQ(boxOfTheLaunch(), std::vector<std::string>{
                                    "Ein Teil deines Spielstands war nicht lesbar und beginnt von vorn:\nWährung\nEine "
                                    "Kopie des beschädigten Teils bleibt bei deinem Spielstand erhalten."});
    // The start-up waits for the answer, however long the box stays open.
    stepSeconds(5);
    EXPECT_FALSE(shown("Title/Logo"));
    service<Input>().pressBack();
    awaitLoadingScreen();
    EXPECT_TRUE(WorldScene::instance<LobbyScene>());
    // The copy keeps the damaged text exactly as it was read, while the game goes on with a fresh
    // block.
    EXPECT_EQ(service<Preferences>().getString("Currency.damaged-1"), stored);
    takeFailures();

    // The player has answered the box, so the next session must reach the logo without one.
    restart();
    launch();
    ASSERT_TRUE(stepUntil([] { return shown("Title/Logo") != nullptr; }));
    EXPECT_FALSE(shown("Boxes/Center"));
}

// The account's blocks share a title, and the currency's is read between two of them.
TEST_F(SceneFlowTest, BlocksThatShareATitleAreToldUnderItOnce) {
    startUpAsAVeteran();
    restart();
    // Three damaged blocks give two lines. Comparing a title only with the one before it would
    // name the account twice, as the currency comes in between.
    for (const char* block : {"Game", "Currency", "Ad"})
        spoil(block);
    EXPECT_EQ(boxOfTheLaunch(), std::vector<std::string>{
                                    "Part of your save could not be read and has started afresh:\nAccount\nCurrency\n"
                                    "A copy of the damaged part is kept with your save."});
    takeFailures();
}

// Closed or killed while the box is up, the game has not told the player yet.
TEST_F(SceneFlowTest, APartOfTheSaveThatStartedAnewIsToldAgainUntilThePlayerHasReadIt) {
    const std::string stored = spoilTheCurrencyOfAGermanVeteran();
    const auto boxSays = [] {
        // The box may be absent, which gives an empty list, so a missing box fails the match and
        // does not crash the test.
        const Ref<Object> body = shown("Boxes/Body");
        return body ? Playtest::textsOf(*body) : std::vector<std::string>{};
    };
    // Exactly one text must be there, and it must name the currency in German.
    const auto toldOfCurrency = testing::ElementsAre(HasSubstr("Währung"));

    launch();
    ASSERT_TRUE(stepUntil([] { return shown("Boxes/Center") != nullptr; }));
    EXPECT_THAT(boxSays(), toldOfCurrency);
    takeFailures();
    // The box has not been answered, so this counts as closing the game before the player has read
    // it.
    restart();

    // An open database must not cross a fork.
    service<Preferences>() = {};
    // A real kill needs a process of its own: it gives the game no chance to save anything on the
    // way out. The child continues with a copy of the game in memory and opens the preferences for
    // itself.
    const pid_t killed = fork();
    if (killed == 0) {
        // Ends the child by another signal if it hangs, so that the parent does not wait for ever.
        alarm(60);
        try {
            (void)service<Preferences>().open(dataFolder());
            launch();
            if (stepUntil([] { return shown("Boxes/Center") != nullptr; }))
                raise(SIGKILL);
        } catch (...) {
        }
        // Reached when no box came or something was thrown. It leaves at once, without the exit
        // handlers inherited from the parent and without running on into the rest of the test.
        _exit(1);
    }
    int status = 0;
    waitpid(killed, &status, 0);
    // Tells the intended kill from the alarm and from an exit with 1.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // An empty result means that the store opened without a problem, even after the kill.
    ASSERT_EQ(service<Preferences>().open(dataFolder()), std::nullopt);
    launch();
    ASSERT_TRUE(stepUntil([] { return shown("Boxes/Center") != nullptr; }));
    EXPECT_THAT(boxSays(), toldOfCurrency);
    service<Input>().pressBack();
    awaitLoadingScreen();
    // Three sessions have told of the loss by now, but the first copy is unchanged and no second
    // one was made.
    EXPECT_EQ(service<Preferences>().getString("Currency.damaged-1"), stored);
    EXPECT_FALSE(service<Preferences>().hasKey("Currency.damaged-2"));

    restart();
    launch();
    ASSERT_TRUE(stepUntil([] { return shown("Title/Logo") != nullptr; }));
    EXPECT_FALSE(shown("Boxes/Center"));
}

TEST_F(SceneFlowTest, AReturningPlayerGoesToTheLobbyAndFromThereToTheIdleModeAndBack) {
    startUpAsAVeteran();
    EXPECT_TRUE(WorldScene::instance<LobbyScene>());
    // The load data tells the lobby that it was entered by starting the app, not from another
    // scene.
    const auto& entry = loadDataAs<LobbySceneLoadData>(scenes().sceneLoadData());
    EXPECT_TRUE(entry.isStartApp && entry.isShowLastStage);
    EXPECT_EQ(GameSoundHelper::getInstance()->playBgmId(), 1);

    // Chosen in the lobby and checked after the change of scene, where the lowest level must still
    // hold.
    GameOptionHelper::instance().setGameQuality(eGraphicQuality::Low);
    server().requestEnterAFK();
    awaitLoadingScreen();
    EXPECT_TRUE(WorldScene::instance<AFKScene>() && shown("Castle/KeepModel"));
    EXPECT_EQ(service<Quality>().level, 0);

    scenes().loadLobbyScene();
    // Recording has to wait for the new lobby, as the listener would go with the scene it was
    // created in.
    ASSERT_TRUE(stepUntil([] { return WorldScene::instance<LobbyScene>() != nullptr; }));
    const auto openings = record(eUIMessage::StageSceneLoaderEndOpen);
    awaitLoadingScreen();
    // The loader must announce its opening once, as a second message would run whatever waits for
    // it again.
    EXPECT_EQ(openings->size(), 1u);
}

TEST_F(SceneFlowTest, ARestartReloadsTheTablesOnlyWhenAskedAndLogsInAgain) {
    startUpAsAVeteran();
    // The run without a reload comes first, so the row can be compared before and after in both
    // cases.
    for (const bool isLoadTable : {false, true}) {
        const auto before = rowOf<StageRow>(1);
        scenes().loadRestartScene(isLoadTable, isLoadTable);
        // The load data and tables are checked while the start scene stands, before the lobby
        // takes its place.
        ASSERT_TRUE(stepUntil([] { return WorldScene::instance<StartScene>() != nullptr; }));
        EXPECT_FALSE(loadDataAs<StartSceneLoadData>(scenes().sceneLoadData()).isAppStart);
        // A reload shows in stage 1's row no longer being the same one; without a reload it must
        // be.
        EXPECT_EQ(rowOf<StageRow>(1) != before, isLoadTable);
        awaitLoadingScreen();
        EXPECT_TRUE(WorldScene::instance<LobbyScene>());
        EXPECT_FALSE(shown("UIEmptySceneLoader"));
    }
}

} // namespace
} // namespace Game
