#include "engine/platform/HostSystem.h"
#include "support/EngineTest.h"
#include "zelnor/message/LockMsgHelper.h"
#include "zelnor/message/MsgHelper.h"
#include "zelnor/message/ObjectMsgComponent.h"
#include "zelnor/system/ExceptionHelper.h"
#include "zelnor/time/TimeHelper.h"

#include <thread>

namespace Zelnor {
namespace {

using testing::ElementsAre;
using MessageTest = Testing::EngineTest;

struct Call : Msg {
    explicit Call(std::function<void()> call) : call(std::move(call)) {}
    void action() override { call(); }

    std::function<void()> call;
};

struct Dispatcher : MsgHelper<Dispatcher> {};
struct Queue : LockMsgHelper<Queue> {};

struct Receiver : ObjectMsgComponent {
    void add(const Args& datas) { sum += datas.get<int>(0); }
    void refuse(const Args&) { fail("refused"); }

    int sum = 0;
};

struct Reporter : ExceptionHelper<Reporter> {
    void openSendMailMsgBox(const std::string& condition, const std::string& trace) override {
        sendMail(condition, trace);
    }
    void openEditorMsgBox(const std::string&, const std::string&) override { ADD_FAILURE(); }
};

TEST_F(MessageTest, ADelayedCommandWaitsForGameTime) {
    const auto dispatcher = Object::create("Dispatcher")->add<Dispatcher>();
    int runs = 0;
    const auto count = std::make_shared<Call>([&] { ++runs; });
    dispatcher->add(count, -1);
    dispatcher->add(count, 1);
    TimeHelper::pause();
    stepSeconds(2);
    EXPECT_EQ(runs, 1);
    TimeHelper::resume();
    stepSeconds(1.1f);
    EXPECT_EQ(runs, 2);
}

TEST_F(MessageTest, TheQueueRunsItsShareAndDropsWhatFails) {
    Queue& queue = *Object::create("Queue")->add<Queue>();
    const auto last = std::make_shared<Call>([] {});
    std::jthread([&] {
        queue.add(std::make_shared<Call>([] { fail("refused"); }));
        queue.add(std::make_shared<Call>([&] { queue.add(last); }));
    }).join();
    for (const int waiting : {1, 1, 0}) {
        step();
        EXPECT_EQ(queue.msgCount(), waiting);
    }
    EXPECT_FALSE(takeFailures().empty());
}

TEST_F(MessageTest, AFailingCallbackEndsOneSendingAndAnEqualOneRemovesIt) {
    const auto hub = Object::create("Hub")->add<ObjectMsgHelper>();
    Receiver* first = Object::create("First")->add<Receiver>().get();
    Receiver* second = Object::create("Second")->add<Receiver>().get();
    first->registMessage(0, {first, &Receiver::refuse});
    second->registMessage(0, {second, &Receiver::add});
    hub->unregistMessage(0, {second, &Receiver::refuse});
    hub->unregistMessage(0, {first, &Receiver::add});
    hub->sendMessage(0, 1);
    EXPECT_FALSE(takeFailures().empty());

    hub->unregistMessage(0, {first, &Receiver::refuse});
    first->sendMessage(0, 10, true);
    EXPECT_EQ(second->sum, 10);
    second->object().destroy();
    step();
    hub->sendMessage(0);
}

TEST_F(MessageTest, OnlyExceptionsAreReported) {
    Reporter::instance().initialize("help@example.org", Crypto::empty());
    Log::error("plain");
    Log::exception(std::runtime_error("boom"), "there");
    takeFailures();
    EXPECT_THAT(service<HostSystem>().openedUrls(), ElementsAre(testing::ContainsRegex("^mailto:help.*boom.*there")));
    EXPECT_FALSE(Reporter::checkStackTrace("").empty());
}

} // namespace
} // namespace Zelnor
