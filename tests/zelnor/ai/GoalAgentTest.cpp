/*
 * Checks how an agent orders, covers, replaces and ends its goals. Each traced goal appends a
 * letter and its type to one string as its hooks are called, and run() advances the agent by
 * frames and hands over that string. The agent is updated directly, so the application's own
 * frames play no part. Goal 1, given at initialization, lies beneath the goals that the tests add.
 */
#include "zelnor/ai/GoalAgent.h"

#include "support/EngineTest.h"

namespace Zelnor {
namespace {

// Writes its hooks into a shared trace ("i7 u7 r7 f7") and runs `onUpdate` once.
struct TracedGoal : Goal {
    TracedGoal(int type, std::string& trace) : Goal(std::make_shared<Data>()), trace(trace) {
        m_goalType = type;
        // The f comes from the data's callback, so it is missing when a goal is dropped without
        // being finalized.
        m_data->finalizeCallback = [this] { note('f'); };
    }
    void setData(const DataPtr&, bool& isEnd) override {
        note('i');
        isEnd = endsAtOnce;
    }
    void resume(bool& isEnd) override {
        Goal::resume(isEnd);
        note('r');
    }
    void update(float, bool& isEnd) override {
        // Taken out before it is called, so that it runs in one update only, and before the u is
        // noted.
        if (const auto action = std::exchange(onUpdate, {}))
            action();
        note('u');
        isEnd = endsInUpdate;
    }
    void note(char hook) { trace += fmt::format("{}{}{}", trace.empty() ? "" : " ", hook, m_goalType); }

    std::string& trace;
    std::function<void()> onUpdate;
    bool endsAtOnce = false;
    bool endsInUpdate = false;
};

struct GoalAgentTest : Testing::EngineTest {
    GoalAgentTest() { agent.initialize(42, goal(1)); }

    std::shared_ptr<TracedGoal> goal(int type, bool endsInUpdate = false) {
        auto made = std::make_shared<TracedGoal>(type, trace);
        made->endsInUpdate = endsInUpdate;
        return made;
    }
    std::string run(int frames = 1) {
        while (frames-- > 0)
            agent.update(frameTime);
        // Empties the trace, so hooks called between two runs, as by Dispose, show up at the start
        // of the next.
        return std::exchange(trace, {});
    }

    // Goals hold a reference to it, so it stands before the agent and is destroyed after it.
    std::string trace;
    GoalAgent agent;
};

TEST_F(GoalAgentTest, QueuedGoalsRunLastFirstAndThenTheCoveredOneResumes) {
    EXPECT_EQ(agent.getCurGoalName(), "GoalName is null");
    const auto stillborn = goal(8);
    stillborn->endsAtOnce = true;
    for (const auto& queued : {goal(7), goal(7, true), stillborn, goal(7, true)})
        agent.addGoal(queued);
    EXPECT_EQ(run(), "i1 u1");
    // The first 7 leaves no trace, because the second replaced it. The last 7 runs first, then 8
    // ends in setData without an update, then the second 7 runs, and goal 1 resumes.
    EXPECT_EQ(run(5), "i7 u7 f7 i8 f8 i7 u7 f7 r1 u1 u1");
    EXPECT_EQ(stillborn->uuid(), 42);
}

TEST_F(GoalAgentTest, AGoalReplacesATopOfItsTypeWithoutFinalizingIt) {
    for (const bool isImmediately : {false, true}) {
        agent.addGoal(goal(7));
        run(2);
        agent.addGoal(goal(7, true), isImmediately);
        // The one f7 is the replacement's. Without the immediate flag the old goal still gets one
        // more update, hence the leading u7.
        EXPECT_EQ(run(3), isImmediately ? "i7 u7 f7 r1 u1 u1" : "u7 i7 u7 f7 r1 u1");
    }
}

TEST_F(GoalAgentTest, AGoalCoveredBeforeItHasRunIsStillInitialized) {
    run();
    agent.addGoal(goal(7), true);
    agent.addGoal(goal(8, true), true);
    // Goal 7 gets i and not r when 8 ends, since it was covered before its first frame.
    EXPECT_EQ(run(2), "i8 u8 f8 i7 u7");
}

TEST_F(GoalAgentTest, AGoalThatEndsAfterChangingItsStackDoesNotTakeTheNewTopWithIt) {
    for (const bool clears : {true, false}) {
        auto dying = goal(7, true);
        // The goal changes the stack within its own update and then reports its end, when it is no
        // longer on top.
        dying->onUpdate = [&] {
            if (clears)
                agent.clearGoal();
            agent.addGoal(goal(16), true);
        };
        agent.addGoal(std::move(dying), true);
        // Clearing drops 7 without an f. In both cases 16 stays and is initialized in the next
        // frame, although it was added immediately.
        EXPECT_EQ(run(2), clears ? "i7 u7 i16 u16" : "i7 u7 f7 i16 u16");
    }
}

TEST_F(GoalAgentTest, TheEmptyGoalParksTheUnitAndDisposingFinalizesTopFirst) {
    run();
    agent.clearGoal();
    agent.addGoal(Goal::empty());
    // Goal 1 has one last update before the queued empty goal covers it; the other two frames
    // leave no trace.
    EXPECT_EQ(run(3), "u1");
    EXPECT_EQ(agent.getCurGoalName(), "0");

    agent.addGoal(goal(7), true);
    agent.addGoal(goal(8));
    agent.Dispose();
    // Disposing gives f7 f1, though 7 never ran. The agent can still be updated: goal 1 resumes,
    // and the queued 8 follows a frame later.
    EXPECT_EQ(run(2), "f7 f1 r1 u1 i8 u8");
}

} // namespace

} // namespace Zelnor
