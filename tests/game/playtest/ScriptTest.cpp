/*
 * Runs playtest scripts against small scenes and compares how they end. outcomeOf() writes the
 * scene into a temporary asset pack, opens a session on it and returns "passed" or the text of the
 * error, so a test needs only a script and a piece of that text. The scenes are half of each test:
 * names, positions, sizes and colours in them are what the expected messages depend on. The
 * legibility tests judge the picture as drawn, and the last test checks the contrast formula they
 * build on.
 */
#include "playtest/Script.h"

#include "engine/core/TempFolder.h"
#include "game/app/CommandLine.h"
#include "playtest/Legibility.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>

using namespace Playtest;
using testing::HasSubstr;

namespace {

// Under and Over share one place, and Over comes later, so it lies on top. Far sits at x 2000, off
// the screen. Off is switched off by itself, Back through the group on its parent Held. Grey is
// greyed by its own image and Taken by a picture on it that takes no hits, while the grey inside
// Holder belongs to Inner, a control of its own.
constexpr std::string_view scene = R"(<Scene>
    <Object name="Camera" tag="MainCamera" pos="0 0 -10"><Camera/></Object>
    <Object name="Canvas" use="UI/Kit/Canvas">
        <Object name="Under" use="UI/Kit/Button"/>
        <Object name="Over" use="UI/Kit/Button"><Edit path="Text" text="1 / 2"/></Object>
        <Object name="Off" use="UI/Kit/Button" pos="0 200" isInteractable="false"/>
        <Object name="Far" use="UI/Kit/Button" pos="2000 0"/>
        <Object name="Held" pos="-400 200" size="300 100"><UiGroup isInteractable="false"/>
            <Object name="Back" use="UI/Kit/Button"/></Object>
        <Object name="Grey" use="UI/Kit/Button" pos="400 200"><Image grey="1"/></Object>
        <Object name="Taken" use="UI/Kit/Button" pos="400 -200">
            <Object name="Picture" size="40 40"><Image grey="1" takesHits="false"/></Object></Object>
        <Object name="Holder" use="UI/Kit/Button" pos="-400 -200">
            <Object name="Inner" use="UI/Kit/Button" pos="80 0" size="40 40"><Image grey="1"/></Object></Object>
    </Object></Scene>)";

// A green plate with texts on it, each wrong in one way but the first, the third and the one cut short on purpose, and
// a shade over the last.
constexpr std::string_view textScene = R"(<Scene>
    <Object name="Camera" tag="MainCamera" pos="0 0 -10"><Camera/></Object>
    <Object name="Canvas" use="UI/Kit/Canvas">
        <Object name="Plate" size="1200 700"><Image color="#4caf3a"/>
            <Object name="Outlined" pos="0 250" size="400 60">
                <Label text="Outlined" fontSize="32" outlineColor="#2b1d2e" outlineWidth="3"/></Object>
            <Object name="Price" pos="300 250" size="200 60">
                <Label text="1,200" fontSize="32" color="#ff6b57" outlineColor="#2b1d2e" outlineWidth="4"/></Object>
            <Object name="Dark" pos="0 150" size="400 60"><Label text="Dark" fontSize="32" color="#2b1d2e"/></Object>
            <Object name="Red" pos="0 50" size="400 60"><Label text="Red" fontSize="32" color="#e04848"/></Object>
            <Object name="Hidden" pos="0 -50" size="400 60"><Label text="Hidden" fontSize="32" color="#4caf3a"/></Object>
            <Object name="Squeezed" pos="0 -150" size="60 30">
                <Label text="Squeezed" fontSize="32" color="#2b1d2e" shrinksToFit="true" wraps="false"/></Object>
            <Object name="Spilling" pos="300 -150" size="60 30">
                <Label text="Spilling" fontSize="32" color="#2b1d2e" shrinksToFit="true" minFontSize="20" wraps="false"/></Object>
            <Object name="Cut" pos="300 50" size="60 40">
                <Label text="Cut short" fontSize="32" color="#2b1d2e" wraps="false" hasEllipsis="true"/></Object>
            <Object name="Edge" pos="-560 -250" size="200 60">
                <Label text="At the edge" fontSize="32" color="#2b1d2e" align="Left" wraps="false"/></Object>
            <Object name="Shaded" pos="400 -250" size="200 60"><Label text="Shaded" fontSize="32" color="#e04848"/></Object>
        </Object>
        <Object name="Shade" pos="400 -250" size="300 100"><Image color="#00000099"/></Object>
    </Object></Scene>)";

std::string outcomeOf(std::string_view script, std::string_view sceneXml = scene) {
    // Declared before the session, so the folder outlives it: the session reads its assets from
    // there.
    const TempFolder pack;
    // The file name has to match firstScene below, or the session would not open on this scene.
    pack.write("assets/Scene/Buttons.xml", sceneXml);
    AppOptions options = Game::defaultAppOptions();
    options.assetPacks.push_back(pack.path());
    options.firstScene = "Buttons";
    // The session is opened inside the try as well, so a scene that fails to load comes back as
    // text just like a failed command.
    try {
        Session session(options);
        runScript(session, "script", script);
        return "passed";
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(Script, FailsWhereAPlayerWouldAndSaysWhy) {
    // Each case gets a fresh session, so none depends on the one before. The second text need only
    // be part of the outcome. In the first case =1 / 2 finds a control by the text it shows, and
    // Text[1] counts from zero, so it means the label of Over. The prefix script:2: shows that
    // comment lines count as lines, and tap Text fails because several buttons have a child of
    // that name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tap \"Canvas/=1 / 2\"\nexpect-text Text[1] \"1 / 2\"\nexpect !Far\nrestart\ntap 5,5", "passed"},
        {"# A comment\ntap Under", "script:2: Canvas/Under is covered by Canvas/Over"},
        {"tap Off", "is switched off"},
        {"tap Far", "is not on screen"},
        {"tap Text", "could be"},
        {"wait 1\nexpect-text Over Two", "shows \"1 / 2\""},
        {"wait-for !Over 1", "did not come true"},
        {"start Nowhere", "the log has a failure"},
        {"expect-failure Nowhere\nstart Nowhere", "passed"},
        {"expect-failure Nowhere", "never had a failure"},
        {"hold Over", "usage: hold TARGET SECONDS"},
        {"jump", "no command"},
        {"expect-enabled Over \n expect-disabled Off \n expect-disabled Held/Back \n expect-disabled Grey", "passed"},
        // A grey control inside another greys only itself.
        {"expect-disabled Inner \n expect-enabled Holder", "passed"},
        // A greyed control still takes the tap, and ignores it itself.
        {"tap Grey", "passed"},
        {"expect-disabled Over", "Over is enabled"},
        {"expect-enabled Off", "Canvas/Off is switched off"},
        {"expect-enabled Held/Back", "Held/Back is switched off"},
        {"expect-enabled Grey", "Canvas/Grey is greyed out"},
        {"expect-enabled Taken", "Canvas/Taken is greyed out"},
        {"expect-disabled Under", "is covered by Canvas/Over"},
        {"expect-disabled Far", "Far is not on screen"},
    };
    for (const auto& [script, outcome] : cases)
        EXPECT_THAT(outcomeOf(script), testing::HasSubstr(outcome)) << script;
}

// The string table writes a line break as a backslash and an n; a label shows the break itself.
TEST(Script, ExpectLanguageKnowsTheTextsAsTheyAreShown) {
    // The &#10; is a real line break in the label, so the command has to match the text with its
    // break and not as the table spells it.
    constexpr std::string_view review = R"(<Scene>
        <Object name="Camera" tag="MainCamera" pos="0 0 -10"><Camera/></Object>
        <Object name="Canvas" use="UI/Kit/Canvas"><Object name="Review" size="900 200">
            <Label text="A few kind words help others find the keep.&#10;Would you like to leave a review?"/>
        </Object></Object></Scene>)";
    // The same scene passes for En and fails for De, which shows that the text is recognised as
    // belonging to a language and not merely as unknown.
    EXPECT_EQ(outcomeOf("expect-language En", review), "passed");
    EXPECT_THAT(outcomeOf("expect-language De", review),
                HasSubstr("texts of another language than De: \"A few kind words help others find the keep.\nWould"));
}

TEST(Legibility, FindsFaintSmallAndCrampedTextsFromThePixels) {
    const std::string faults = outcomeOf("expect-legible", textScene);
    // The six are Red, Price, Hidden, Squeezed, Edge and Spilling. The count matters as much as
    // the messages, since a text wrongly reported would raise it.
    EXPECT_THAT(faults, HasSubstr("6 texts on screen do not read"));
    // The number is cut after the point on purpose: red on this green comes to about 1.4, and the
    // exact decimals may shift with the drawing of the letters.
    EXPECT_THAT(faults, HasSubstr("Red \"Red\": its letters stand at 1."));
    // The coral of the letters and the green of the plate differ in hue but have almost the same
    // lightness, hence 1.0:1. The dark outline stands out from the letters at 5.7:1, yet the text
    // is still reported.
    EXPECT_THAT(faults,
                HasSubstr("Price \"1,200\": its letters stand at 1.0:1 from the plate and 5.7:1 from their outline"));
    // These letters have exactly the plate's colour, so the text has to be known from the scene:
    // the pixels alone show nothing there.
    EXPECT_THAT(faults, HasSubstr("Hidden \"Hidden\": its letters stand at 1.0:1"));
    // Squeezed may shrink without a lower limit, so it fits its 60 units but ends up with tiny
    // letters. Spilling stops at size 20 and therefore runs out of its box, which is a different
    // fault.
    EXPECT_THAT(faults, HasSubstr("Squeezed \"Squeezed\": its letters are"));
    EXPECT_THAT(faults, HasSubstr("Edge \"At the edge\": it lies 0 pixels"));
    EXPECT_THAT(faults, HasSubstr("Spilling \"Spilling\": it does not fit its label"));
    // Cut does not fit its box either, but an ellipsis marks the shortening as intended.
    EXPECT_THAT(faults, Not(HasSubstr("Cut")));
    EXPECT_THAT(faults, Not(HasSubstr("Outlined")));
    EXPECT_THAT(faults, Not(HasSubstr("\"Dark\"")));
    // Shaded has the same red as Red on the same plate, but the shade lies over it, and it is left
    // out of the report.
    EXPECT_THAT(faults, Not(HasSubstr("Shaded")));
}

// A rare fragment on a tile of its own blue, and on slate; a coin on a tile of its own gold, where only its ink rim
// shows, and on a dark one.
std::string iconScene() {
    struct Tile {
        std::string_view name;
        // The tiles stand 200 apart and are 124 wide, so 76 units stay free between them and no
        // icon is measured against a neighbour.
        int x;
        // The tile's Image attribute.
        std::string_view plate;
        // The path of the icon's sprite, which the report repeats in brackets after the object's
        // name.
        std::string_view icon;
    };
    constexpr std::array<Tile, 4> tiles{{
        {"Blue", -300, R"(sprite="Art/UI/Card/Blue")", "Art/UIIcons/Resource/FragmentRare"},
        {"Slate", -100, R"(sprite="Art/UI/Card/Slate")", "Art/UIIcons/Resource/FragmentRare"},
        {"Gold", 100, R"(color="#f2a324")", "Art/UI/Icon/Coin"},
        {"Dusk", 300, R"(color="#6b4a1e")", "Art/UI/Icon/Coin"},
    }};
    // Opens the scene and the canvas; the loop adds one tile after another, and the return closes
    // both again.
    std::string xml = R"(<Scene><Object name="Camera" tag="MainCamera" pos="0 0 -10"><Camera/></Object>)"
                      R"(<Object name="Canvas" use="UI/Kit/Canvas">)";
    for (const Tile& tile : tiles)
        xml +=
            fmt::format(R"(<Object name="{}" pos="{} 0" size="124 104"><Image {}/>)"
                        R"(<Object name="Icon" size="60 60"><Image sprite="{}" keepsAspect="true"/></Object></Object>)",
                        tile.name, tile.x, tile.plate, tile.icon);
    return xml + "</Object></Scene>";
}

TEST(Legibility, FindsIconsThatMeltIntoTheirTiles) {
    const std::string faults = outcomeOf("expect-distinct Icon", iconScene());
    // Icon names the child of all four tiles, so one command measures four images and reports the
    // two that fail.
    EXPECT_THAT(faults, HasSubstr("2 images do not stand out"));
    EXPECT_THAT(faults, HasSubstr("Blue/Icon (Art/UIIcons/Resource/FragmentRare): its inside stands at 1."));
    // The coin's dark rim does stand out from the gold tile, but the inside is measured by itself,
    // so the rim does not save it.
    EXPECT_THAT(faults, HasSubstr("Gold/Icon (Art/UI/Icon/Coin): its inside stands at 1."));
    // A longer path picks out a single tile. Both commands have to pass, as the script stops at
    // the first that fails.
    EXPECT_THAT(outcomeOf("expect-distinct Slate/Icon \n expect-distinct Dusk/Icon", iconScene()), "passed");
    // A target that matches no image is an error, so a misspelt name cannot pass unnoticed.
    EXPECT_THAT(outcomeOf("expect-distinct Blue", textScene), HasSubstr("no image of \"Blue\" is on screen"));
}

TEST(Legibility, ContrastFollowsTheLightnessOfTheScreensColours) {
    // The values follow (lighter + 0.05) / (darker + 0.05). Black and white give 1.05 / 0.05 = 21,
    // and equal colours give 1. Grey at 0.5 has a lightness of about 0.214, so white against it
    // gives 1.05 / 0.264, or about 3.98.
    EXPECT_NEAR(contrastRatio(lightnessOf(0, 0, 0), lightnessOf(1, 1, 1)), 21, 0.01f);
    EXPECT_NEAR(contrastRatio(lightnessOf(1, 1, 1), lightnessOf(1, 1, 1)), 1, 1e-6f);
    // Mid grey in the screen's gamma is far darker than half of white.
    EXPECT_NEAR(contrastRatio(lightnessOf(0.5f, 0.5f, 0.5f), lightnessOf(1, 1, 1)), 3.98f, 0.01f);
}

} // namespace
