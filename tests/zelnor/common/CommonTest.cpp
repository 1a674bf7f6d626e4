#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/common/StateFunction.h"
#include "zelnor/common/StateMachine.h"

namespace Zelnor {
namespace {

using testing::ElementsAre;
using CommonTest = Testing::EngineTest;

struct Helper : ComponentSingleton<Helper> {};

struct TracedCase : StateMachineCase {
    void begin(const Args& args) override { Logx::trace("begin {0}", args.get<std::string>(0)); }
    void end(int nextCase) override { Logx::trace("end {0}", nextCase); }
};

TEST_F(CommonTest, TheFilterOutranksTheLevelAndSeesOnlyTheFormat) {
    Logx::setLevel(Logx::eLevel::Off);
    Logx::setFilter("Stage");
    Logx::error("Stage {0}", 1);
    Logx::error("Lobby {0}", "Stage");
    Logx::assertTrue(false, "Stage {{0}}");
    EXPECT_THAT(takeFailures(), ElementsAre("Stage 1", "Stage {{0}}"));
}

TEST_F(CommonTest, TheFirstSingletonIsKeptUntilDestroyed) {
    const auto first = Object::create("First")->add<Helper>();
    Object::create("Second")->add<Helper>();
    service<World>().destroyScene();
    EXPECT_EQ(Helper::instance().get(), &*first);
    EXPECT_FALSE(Helper::isDestroyed());
    first->object().destroy();
    step();
    EXPECT_FALSE(Helper::instance());
    EXPECT_THAT(takeFailures(), ElementsAre("m_instance is null"));
}

TEST_F(CommonTest, CasesReturnWithTheirArgumentsButNeverToZero) {
    StateMachine machine;
    for (const int key : {0, 3, 5})
        machine.addCase<TracedCase>(key);
    machine.setCase(0, Args("a"));
    machine.setCase(3, Args("b"));
    machine.setCase(5, Args("c"));
    machine.setCase(9);
    EXPECT_TRUE(machine.popCaseStack());
    EXPECT_FALSE(machine.popCaseStack());
    std::string trace;
    for (const LogEntry& entry : logEntries())
        trace += entry.isFailure() ? "error," : entry.message + ",";
    EXPECT_EQ(trace, "begin a,end 3,begin b,end 5,begin c,error,end 3,begin b,");
    EXPECT_EQ(takeFailures().size(), 1u);
    EXPECT_ANY_THROW(Args(1).get<float>(0));
}

TEST_F(CommonTest, AnUnknownStateFunctionEndsTheRunningOne) {
    StateFunction states;
    int calls = 0;
    states.addCase(1, {.update = [&](float) { calls += 10; }, .end = [&] { ++calls; }});
    states.setCase(1);
    states.update(1);
    states.setCase(2);
    states.update(1);
    EXPECT_EQ(calls, 11);
    EXPECT_THAT(takeFailures(), ElementsAre("Failed setCase(), 2 type is not found"));
}

} // namespace
} // namespace Zelnor
