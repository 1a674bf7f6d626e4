/*
 * Drives a real window from inside the running application. A component's coroutine sends xdotool
 * commands and waits for the engine to show their effect before it sends the next. The clicks, the
 * back key and the quit are written to one list, whose order the test checks after the application
 * is gone.
 */
#include "engine/app/WindowLoop.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>

#include <csignal>

// These run under Xvfb, and reach the real window through xdotool.
using namespace Engine;

namespace {

void xdotool(std::string_view commands) {
    // With --sync the search waits until the window exists. A failed assertion returns from this
    // function only; the calling coroutine goes on.
    ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name '^WindowTest$' {}", commands).c_str()), 0);
}

class Visitor : public Component {
public:
    std::vector<std::string>* seen = nullptr;

private:
    void onStarted() override {
        m_clicks = object().getInChildren<Button>()->clicked.subscribe([this] { seen->push_back("click"); });
        startRoutine(coVisit());
        // A limit for a visit that gets stuck: after 60 seconds the signal ends the loop, and the
        // list lacks the entries that never came.
        startRoutine(coLeaveAfter(60));
    }
    void onAppQuit() override { seen->push_back("quit"); }

    Routine coVisit() {
        co_await nextFrame();
        xdotool("windowsize %1 960 600");
        // The command can return before the window's new size has reached the engine.
        co_await waitUntil([] { return service<Screen>().size == IVec2(960, 600); });
        // One more frame lets the layout follow. The click at x 940 is 20 pixels from the new
        // right edge and far outside the first width of 640.
        co_await nextFrame();
        // The button fills the top right corner only if the canvas has followed the window.
        xdotool("mousemove --window %1 940 20 click 1");
        co_await waitUntil([this] { return !seen->empty(); });
        xdotool("windowfocus --sync %1 key --window 0 Escape");
        co_await waitUntil([] { return service<Input>().isBackPressed(); });
        seen->push_back("back");
        // Leaves by the same signal as the time limit, but at once.
        co_await coLeaveAfter(0);
    }
    Routine coLeaveAfter(float seconds) {
        co_await waitRealSeconds(seconds);
        std::raise(SIGTERM);
    }

    Subscription m_clicks;
};

TEST(Window, FollowsAResizeTakesAClickAndTheBackKeyAndQuitsOnASignal) {
    // Declared outside the block to outlive the application, whose component still writes to it on
    // quitting.
    std::vector<std::string> seen;
    {
        Application app({.productName = "WindowTest",
                         .assetPacks = {Resources::builtPack("bramblekeep")},
                         .screenSize = {640, 400},
                         .hasWindow = true});
        const Template screen(XmlNode::parse("Window.xml", R"(<Object>
            <Object name="Camera" tag="MainCamera" pos="0 0 -10"><Camera/></Object>
            <Object name="Canvas" use="UI/Kit/Canvas">
                <Object name="Ok" use="UI/Kit/PlainButton" anchor="top-right" pivot="top-right" size="200 100"/>
            </Object></Object>)"));
        // The pointer is set after the component is added, so onStarted only captures this and
        // leaves reading it to the click.
        screen.instantiate()->add<Visitor>()->seen = &seen;
        runWindowLoop(app);
    }
    EXPECT_THAT(seen, testing::ElementsAre("click", "back", "quit"));
}

} // namespace
