/*
 * Changes settings through the option window and checks that they are applied, saved and still
 * there after a restart. The cases cover sound, layout and quality, the language, and saving to
 * and loading from a cloud folder. Assets and options are changed before start, as the game reads
 * them from there on.
 */
#include "engine/core/Files.h"
#include "engine/render/Quality.h"
#include "game/server/packet/CurrencyPackets.h"
#include "game/settings/GameOptionHelper.h"
#include "game/ui/lobby/LobbyTest.h"
#include "zelnor/system/LanguageHelper.h"

#include <regex>

namespace Game {
namespace {

class OptionWindow : public LobbyTest {
protected:
    void open() { play("tap Option \n wait 0.5"); }
    void tapAndAgree(std::string_view button) { play(fmt::format("tap {} \n wait 0.5 \n tap Ok \n wait 1", button)); }
    // Takes the asset from the first pack and gives every attribute of that name the new value,
    // then puts the result in place of the file. The name is used as a pattern, and if nothing
    // matches, the text stays as it was.
    void setAttribute(std::string_view asset, const std::string& name, std::string_view value) {
        const std::string xml = readFile(options.assetPacks.front() / "assets" / asset);
        useAsset(asset,
                 std::regex_replace(xml, std::regex(name + R"(="[^"]*")"), fmt::format(R"({}="{}")", name, value)));
    }
    static const LocalGameOption& option() { return *GameOptionHelper::instance().gameOption(); }
};

TEST_F(OptionWindow, ChangesAreSavedOnClosingAndANewQualityIsAnnounced) {
    start({});
    open();
    play("expect !Privacy \n expect !Terms \n expect !Consent \n expect !Debug");
    // A tap hits the slider in its middle, hence 50%, and the saved volume is compared with a
    // tolerance. Low and then Mid closes without a message, while High below keeps the window
    // until its box is tapped.
    play("tap Effects/Slider \n expect-text Effects/Percent 50% \n tap Mirrored \n tap Low \n tap Mid");
    shoot("options");
    play("back \n wait 1 \n expect !UIOptionWindow");
    open();
    play("tap High \n back \n wait 1 \n expect UIOptionWindow \n tap Center \n wait 1 \n expect !UIOptionWindow");
    EXPECT_EQ(service<Quality>().level, 2);

    restart();
    EXPECT_NEAR(option().sfxVolume(), 0.5f, 0.01f);
    EXPECT_EQ(option().bgmVolume(), 1);
    EXPECT_EQ(option().stageLayout(), eStageLayout::B);
    EXPECT_EQ(option().graphicQuality(), eGraphicQuality::High);
}

// Korean is excluded by the changed settings and must not be listed. Ok without another choice
// asks for no restart. The layout is changed in the same visit, to show that the language restart
// does not lose it.
TEST_F(OptionWindow, AnotherLanguageRestartsTheGameAndIsKept) {
    setAttribute("Settings/GameSettings.xml", "exceptionLanguages", "Kr");
    setAttribute("Scene/Logo.xml", "m_validLanguages", "En,De");
    start({});
    open();
    play(R"(tap Mirrored
            tap Language
            wait 0.5
            expect !=한국어
            tap Ok
            expect !UILanguageRestartWindow
            tap =Deutsch)");
    shoot("language");
    play("tap Ok \n wait 0.5");
    shoot("language-restart");
    play("tap UILanguageRestartWindow/Ok \n wait-for !UIOptionWindow");
    waitForLobby();
    restart();
    EXPECT_EQ(LanguageHelper::language(), eLanguage::De);
    EXPECT_EQ(option().stageLayout(), eStageLayout::B);
}

// A load before any save only reports that there is none. Afterwards each round spends 200 of the
// 700 gold and loads, which must bring back 700, once for each way to close the box.
TEST_F(OptionWindow, ACloudSaveComesBackWithARestartHoweverItsBoxCloses) {
    start({.gold = 700});
    open();
    tapAndAgree("Load");
    play("expect-text Body \"No cloud save was found.\" \n tap Center \n wait 0.5");
    tapAndAgree("Save");
    play("expect-text Body \"Your progress has been saved.\" \n tap Center \n wait 0.5");
    for (const char* closing : {"back", "tap Center"}) {
        ask(Req_UseCurrency{.currencyType = eCurrency::Gold, .currencyValue = 200});
        tapAndAgree("Load");
        play(fmt::format("{} \n wait-for !UIOptionWindow 10", closing));
        waitForLobby();
        play("expect-text Gold/Value 700");
        open();
    }
    restart();
    EXPECT_EQ(held(eCurrency::Gold), 700);
}

TEST_F(OptionWindow, ACloudThatCannotBeWrittenIsReported) {
    // /dev/null is not a folder, so nothing can be created below it and the save has to fail.
    options.cloudFolder = "/dev/null/cloud";
    start({});
    open();
    tapAndAgree("Save");
    play("expect-text Boxes/Title Error \n tap Center \n wait 0.5 \n tap Close \n wait-for !UIOptionWindow 1");
}

} // namespace
} // namespace Game
