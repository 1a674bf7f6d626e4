/*
 * Checks message delivery between components and the refresh of notification badges. Listeners
 * register a handler under a message id, and sendMessage calls them in the order they registered.
 * Badges are reached through a helper added to the shared helper object, by the types listed in
 * their markup.
 */
#include "zelnor/ui/FrameworkTest.h"
#include "zelnor/ui/badge/UINotification.h"

namespace Zelnor {
namespace {

struct Listener : UIComponent {
    void onWave(int wave, const std::string& name) { heard += name + std::to_string(wave); }
    std::string heard;
};

struct UIMessageTest : FrameworkTest {
    static Ref<Listener> listen(bool isActive = true) {
        const Ref<Object> object = Object::create("Listener");
        // Set before the component is added, so an inactive listener has never been active when it
        // registers.
        object->setActive(isActive);
        const auto listener = object->add<Listener>();
        listener->registMessage(1, &Listener::onWave);
        return listener;
    }
};

TEST_F(UIMessageTest, ListenersRegisterOnceAndGoWithTheirOwners) {
    const auto kept = listen();
    // The first handler stays and this one is refused with a logged failure; it would fail the
    // test if it were called.
    kept->registMessage(1, [](const Args&) { FAIL(); });
    EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::HasSubstr("Duplicated regist message id 1")));
    for (const bool isActive : {true, false}) {
        const auto doomed = Object::create("Doomed");
        doomed->setActive(isActive);
        doomed->add<Listener>()->registMessage(1, [](const Args&) { FAIL(); });
        doomed->destroy();
    }
    step();
    // The extra 0.5 is ignored by a handler that takes two arguments.
    UIComponent::sendMessage(1, 7, "wave", 0.5f);
    EXPECT_EQ(kept->heard, "wave7");
}

TEST_F(UIMessageTest, AThrowOrAChangeOfListenersEndsThatDeliveryOnly) {
    // Adds a listener for the id being delivered, which ends that delivery before the second
    // listener is reached.
    std::function<void()> first = [] { listen(); };
    Object::create("First")->add<Listener>()->registMessage(1, [&](const Args&) { first(); });
    const auto second = listen();
    ui->sendMessage(1, 1, "a");
    first = [] { fail("broken"); };
    ui->sendMessage(1, 2, "b");
    EXPECT_FALSE(takeFailures().empty());
    // Registering under another id does not disturb the delivery. Only c3 is heard, so the two
    // earlier messages stopped at the first listener.
    first = [&] { second->registMessage(2, [](const Args&) {}); };
    ui->sendMessage(1, 3, "c");
    EXPECT_EQ(second->heard, "c3");
}

struct Badge : UINotification<int> {
    void refresh(const Args& args) override {
        UINotification::refresh(args);
        // Empty arguments are noted as 0, which tells the first request on showing from later
        // ones.
        asked.push_back(args.empty() ? 0 : args.get<int>(0));
    }
    std::vector<int> asked;
};
REGISTER_COMPONENT(Badge);

TEST_F(UIMessageTest, ABadgeIsAskedOnceWhileVisibleAndAgainWhenShown) {
    const auto badges = m_helpers->add<UINotificationHelper<int>>();
    const auto badge = show<Badge>(R"(<Object><Badge m_types="1, 2" m_icon="Dot"/><Object name="Dot"/></Object>)");
    EXPECT_FALSE(badge->isActive());
    badges->refresh({1, 2}, Args(5));
    badge->object().setActive(false);
    badges->refresh(1, Args(6));
    badge->object().setActive(true);
    // The refresh for both types asks once. The 6 sent while hidden is not kept: on being shown
    // again the badge is asked with its last received arguments, 5.
    EXPECT_THAT(badge->asked, testing::ElementsAre(0, 5, 5));
    badge->object().destroy();
    step();
    EXPECT_TRUE(badges->getEnumerator(2).empty());
}

} // namespace
} // namespace Zelnor
