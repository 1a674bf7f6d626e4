#include "playtest/Script.h"

#include "engine/core/TempFolder.h"
#include "game/app/CommandLine.h"

#include <gmock/gmock.h>

using namespace Playtest;

namespace {

constexpr std::string_view scene = R"(<Scene>
    <Object name="Camera" tag="MainCamera" pos="0 0 -10"><Camera/></Object>
    <Object name="Canvas" use="UI/Kit/Canvas">
        <Object name="Under" use="UI/Kit/Button"/>
        <Object name="Over" use="UI/Kit/Button"><Edit path="Text" text="1 / 2"/></Object>
        <Object name="Off" use="UI/Kit/Button" pos="0 200" isInteractable="false"/>
        <Object name="Far" use="UI/Kit/Button" pos="2000 0"/>
    </Object></Scene>)";

std::string outcomeOf(std::string_view script) {
    const TempFolder pack;
    pack.write("assets/Scene/Buttons.xml", scene);
    AppOptions options = Game::defaultAppOptions();
    options.assetPacks.push_back(pack.path());
    options.firstScene = "Buttons";
    try {
        Session session(options);
        runScript(session, "script", script);
        return "passed";
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(Script, FailsWhereAPlayerWouldAndSaysWhy) {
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
    };
    for (const auto& [script, outcome] : cases)
        EXPECT_THAT(outcomeOf(script), testing::HasSubstr(outcome)) << script;
}

} // namespace
