/*
 * Checks what the game sends out beside its play: analytics events, named from table rows, and
 * reminders that are scheduled when the app pauses and withdrawn when it resumes. Both fixtures
 * load small hand-written tables instead of the game's own. The reminder tests call startUp() for
 * the tables and the permission, then move the virtual wall clock through shownAfter() instead of
 * waiting.
 */
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Notifications.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/platform/GameNotificationHelper.h"
#include "game/table/SmallTables.h"

namespace Game {
namespace {

using testing::ElementsAre;

class AnalyticsEventsTest : public SmallTables {};

TEST_F(AnalyticsEventsTest, EachEventReachesBothServicesUnderItsName) {
    load({{eTable::Stage, {"25 3 5" + zeros(9)}}, {eTable::GoldShop, {"2 0 0 1 1000 0 0"}}});
    std::map<AnalyticsEvent::Channel, std::vector<std::string>> sent;
    const auto watch =
        service<Analytics>().subscribe([&](const auto& event) { sent[event.channel].push_back(event.name); });

    auto& events = GameFirebaseHelper::instance();
    // Of these ids only 2 and 12 send an event; 0 and 13 pass without one.
    for (const int id : {0, 2, 12, 13})
        events.logTutorialEvent(static_cast<eTutorialId>(id));
    events.logStageResultEvent(25, eStageDifficulty::Hard, true);
    // Stage 26 has no row, so no event goes out for it. Stage 25 takes the 3 and 5 of its name
    // from its row.
    events.logStageQuitEvent(26, eStageDifficulty::Hard);
    // Gold is named by the amount in its row, 1000, but the package by its id, 2. Draw and Gem
    // leave no purchase event here.
    for (const eShop shop : {eShop::Draw, eShop::Gold, eShop::Gem, eShop::Package})
        events.logBuyShopEvent(shop, 2);
    events.logDrawEvent(eEquipmentItemDrawType::Premium, eEquipmentItemDrawCount::Ten);

    EXPECT_THAT(sent[AnalyticsEvent::Channel::Analytics],
                ElementsAre("Tutorial_Tower", "Tutorial_Equipment", "Stage_3_5_Hard_Clear", "Buy_Gold_1000",
                            "Buy_Package_2", "Draw_Premium_Ten"));
    EXPECT_EQ(sent[AnalyticsEvent::Channel::Attribution], sent[AnalyticsEvent::Channel::Analytics]);
    EXPECT_EQ(takeFailures().size(), 2u) << "the two missing rows";
}

TEST_F(AnalyticsEventsTest, StartUpGoesOnWhenTheFileCannotBeWritten) {
    // The target is a folder, so opening it as a file fails. The failure is logged, yet
    // initialize() still has to answer, or the start would hang.
    service<Analytics>().setFile(app().options().dataFolder);
    bool isAnswered = false;
    GameFirebaseHelper::instance().initialize([&] { isAnswered = true; });
    step();
    EXPECT_TRUE(isAnswered);
    EXPECT_THAT(takeFailures(), ElementsAre(testing::HasSubstr("Could not resolve")));
}

class NotificationTest : public SmallTables {
protected:
    // The reminder rows give an id, a text id, the delay in seconds and whether it repeats: "Once"
    // comes after 60 seconds, "Hourly" every 3600. The title is the text app_title.
    void startUp() {
        load({{eTable::String,
               {"1 app_title" + inAllLanguages("Keep"), "2 once" + inAllLanguages("Once"),
                "3 hourly" + inAllLanguages("Hourly")}},
              {eTable::Notification, {"1 2 60 0", "2 3 3600 1"}}});
        bool isAnswered = false;
        m_helper->requestPermission([&] { isAnswered = true; });
        step();
        ASSERT_TRUE(isAnswered);
    }
    static std::string inAllLanguages(const std::string& text) {
        // One value of eLanguage has no column in the table, hence one text fewer than there are
        // values.
        return fmt::format(" {}", fmt::join(std::vector(enumValues<eLanguage>().size() - 1, text), " "));
    }
    // Returns all reminders on show, not just the new ones, so the lists grow from call to call
    // until the app resumes.
    std::vector<std::string> shownAfter(int seconds) {
        service<Clock>().advanceVirtualWallClock(seconds * ticksPerSecond);
        service<Notifications>().showDue();
        std::vector<std::string> texts;
        for (const Notification& notification : service<Notifications>().shown())
            texts.push_back(notification.title + ": " + notification.text);
        return texts;
    }

    Ref<GameNotificationHelper> m_helper = Object::create("Notifications")->add<GameNotificationHelper>();
};

TEST_F(NotificationTest, RemindersFireWhilePausedAndGoOnResuming) {
    startUp();
    app().setPaused(true);
    EXPECT_THAT(shownAfter(59), ElementsAre());
    // 59 + 3541 = 3600 seconds since the pause, so both the reminder due at 60 and the first
    // hourly one have come.
    EXPECT_THAT(shownAfter(3541), ElementsAre("Keep: Once", "Keep: Hourly"));
    EXPECT_EQ(shownAfter(10 * 3600).size(), 3u) << "a long sleep brings one repeat";
    EXPECT_EQ(shownAfter(1).size(), 3u);
    app().setPaused(false);
    // Resuming clears what was shown and what was still scheduled, so another hour brings nothing.
    EXPECT_THAT(shownAfter(3600), ElementsAre());
}

TEST_F(NotificationTest, NothingIsScheduledBeforeTheTablesOrInAnIgnoredPause) {
    // Counts while the app is still paused, since resuming would withdraw the reminders.
    const auto scheduledByAPause = [&] {
        app().setPaused(true);
        const auto count = service<Notifications>().scheduled().size();
        app().setPaused(false);
        return count;
    };
    // No table is loaded yet, so the pause finds nothing to schedule and must not fail either.
    EXPECT_EQ(scheduledByAPause(), 0u);
    service<Notifications>().setAllowed(false);
    startUp();
    m_helper->setIsNotSendNotification(true);
    EXPECT_EQ(scheduledByAPause(), 0u);
    // The ignore flag is used up by a single pause, so the second one schedules both rows again.
    EXPECT_EQ(scheduledByAPause(), 2u) << "also without the permission";
}

TEST_F(NotificationTest, CountsTheSecondsToATimeOfDay) {
    // The test clock stands at noon. 12:30 is 1800 seconds ahead; 11:00 has passed today, so the
    // count runs to tomorrow's, 23 hours away.
    EXPECT_NEAR(NotificationHelper::getRemainTime(12, 30), 1800, 1);
    EXPECT_NEAR(NotificationHelper::getRemainTime(11, 0), 23 * 3600, 1);
}

} // namespace
} // namespace Game
