/*
 * Checks when routines resume, in which order, and how they end. The fixture's coroutines wait for
 * something and then call mark(), which notes the text with the current frame number, so "inner@1"
 * means that the step ran in frame 1. A routine runs on a component, m_host in most tests, from
 * startRoutine() up to its first real wait at once, and after that as step() advances the frames.
 * The list of marks therefore shows both timing and order.
 */
#include "support/EngineTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineTest {
protected:
    void mark(std::string_view text) { m_marks.push_back(fmt::format("{}@{}", text, service<Clock>().frame())); }

    // The text is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference to the caller's temporary would dangle after the first wait.
    Routine coMarkAfter(Wait wait, std::string text) {
        co_await wait;
        mark(text);
    }
    Routine coMarkAfter(RoutineHandle other, std::string text) {
        co_await other;
        mark(text);
    }
    Routine coNested() {
        mark("first");
        co_await coMarkAfter(nextFrame(), "inner");
        mark("outer");
    }
    Routine coDoThenMark(std::function<void()> action) {
        co_await nextFrame();
        action();
        mark("same step");
        co_await coNested();
    }
    Routine coMarkAtTwoEnds(Wait first, std::string text) {
        co_await first;
        for (int i = 0; i < 2; ++i) {
            co_await endOfFrame();
            mark(text);
        }
    }
    // The token lives in the coroutine's frame, so its use count tells whether that frame has been
    // destroyed.
    Routine coHold([[maybe_unused]] std::shared_ptr<int> token) { co_await waitSeconds(100); }
    Routine coCatch() {
        const auto boom = [] { fail("boom"); };
        try {
            co_await coDoThenMark(boom);
        } catch (const std::exception&) {
            mark("caught");
        }
        co_await coDoThenMark(boom);
    }

    const Ref<Component> m_host = Object::create("Host")->add<Component>();
    std::vector<std::string> m_marks;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrameAndOnlyGameTimeIsHeldByAPause) {
    bool isReady = false;
    service<Clock>().setTimeScale(0);
    m_host->startRoutine(coMarkAfter(waitSeconds(1), "game"));
    m_host->startRoutine(coMarkAfter(waitRealSeconds(1), "real"));
    m_host->startRoutine(coMarkAfter(endOfFrame(), "end"));
    m_host->startRoutine(coMarkAfter(nextFrame(), "frame"));
    m_host->startRoutine(coMarkAfter(waitUntil([] { return true; }), "already"));
    m_host->startRoutine(coMarkAfter(waitUntil([&] { return isReady; }), "ready"));
    step(40);
    isReady = true;
    service<Clock>().setTimeScale(2);
    step(40);
    // A step lasts 1/30 second, so one real second ends at frame 30. Game time stands still for 40
    // frames, then runs at double speed: 15 frames of 2/30 second, 41 to 55, make up the second. A
    // condition that already holds costs no frame.
    EXPECT_THAT(m_marks, ElementsAre("already@0", "frame@1", "end@1", "real@30", "ready@41", "game@55"));
}

TEST_F(RoutineTest, AtTheEndOfAFrameRoutinesStepInTheOrderTheyStartedAndOnce) {
    m_host->startRoutine(coMarkAtTwoEnds(nextFrame(), "first"));
    // Begins to wait for the end before the first does.
    m_host->startRoutine(coMarkAtTwoEnds(waitUntil([] { return true; }), "second"));
    step(3);
    // Each routine waits for the end of a frame again while that end is being handled, and must
    // not be resumed twice in it. The third step adds no marks.
    EXPECT_THAT(m_marks, ElementsAre("first@1", "second@1", "first@2", "second@2"));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineCostsNoExtraFrame) {
    const RoutineHandle nested = m_host->startRoutine(coNested());
    m_host->startRoutine(coMarkAfter(nested, "waiter"));
    step();
    m_host->startRoutine(coMarkAfter(nested, "late waiter"));
    // Stopping a routine that has already finished must do no harm.
    nested.stop();
    EXPECT_THAT(m_marks, ElementsAre("first@0", "inner@1", "outer@1", "waiter@1", "late waiter@1"));
}

TEST_F(RoutineTest, ARoutineMayRestartItselfMidStep) {
    RoutineHandle handle;
    handle = m_host->startRoutine(coDoThenMark([&] {
        // The lambda holds handle by reference, as it is assigned only once startRoutine() has
        // returned. Stopping from inside lets the running step go on to its next wait: "same step"
        // is marked, but coNested() no longer gets to mark "first".
        handle.stop();
        handle = m_host->startRoutine(coMarkAfter(nextFrame(), "restarted"));
    }));
    step(3);
    EXPECT_THAT(m_marks, ElementsAre("same step@1", "restarted@2"));
}

TEST_F(RoutineTest, EveryWayOfStoppingReleasesTheFrame) {
    const std::function<void(Component&, RoutineHandle)> ways[] = {
        [](Component&, RoutineHandle handle) { handle.stop(); },
        [](Component& host, RoutineHandle) { host.stopAllRoutines(); },
        [](Component& host, RoutineHandle) { host.object().setActive(false); },
        [](Component& host, RoutineHandle) { host.object().destroy(); },
        [](Component& host, RoutineHandle) { host.destroyComponent(); },
    };
    for (const auto& stop : ways) {
        const auto host = Object::create("Other")->add<Component>();
        const auto token = std::make_shared<int>();
        const RoutineHandle handle = host->startRoutine(coHold(token));
        // The waiter belongs to m_host, which none of the ways touches, so it must end because the
        // routine it waits for has ended.
        const RoutineHandle waiter = m_host->startRoutine(coMarkAfter(handle, "released"));
        stop(*host, handle);
        // Destruction waits for the end of the frame, so the token can't be counted straight after
        // stop.
        step(2);
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_FALSE(handle.isRunning() || waiter.isRunning());
    }
}

TEST_F(RoutineTest, AnExceptionReachesTheCallerAndThenTheLog) {
    const RoutineHandle handle = m_host->startRoutine(coCatch());
    step(3);
    // The first exception comes up through co_await in frame 1 and is caught. The second, a frame
    // later, leaves coCatch() itself, which ends the routine and puts a single entry in the log.
    EXPECT_THAT(m_marks, ElementsAre("caught@1"));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("boom")));
    EXPECT_FALSE(handle.isRunning());
}

} // namespace
} // namespace Testing
