/*
 * Ties device notifications to the life of the application, through the platform object made in
 * onCreated. requestPermission registers the channel, asks for the permission and then runs
 * initialize, which hands the channel and icon ids to the platform. Unless sendNotifications is
 * overridden, a pause schedules just two test notifications, and only while Debugx is active.
 */
#include "zelnor/platform/NotificationHelper.h"

#include "engine/platform/services/Notifications.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/Debugx.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(NotificationHelper);

void NotificationHelper::onCreated() {
    ComponentSingleton::onCreated();
    // The other methods use m_platform without a test, so it must exist before a pause or a
    // request.
    m_platform = std::make_unique<AndroidPlatformNotification>();
}

void NotificationHelper::onAppPause(bool isPaused) {
    if (isPaused) {
        Logx::trace("-----------------> pause setNotification");
        sendNotifications();
    } else {
        Logx::trace("-----------------> unpause setNotification");
        cancelNotifications();
    }
}

void NotificationHelper::requestPermission(std::function<void()> callback) {
    service<Notifications>().registerChannel(m_channelId,
                                             {.name = "Notifications", .description = "Main notifications"});
    // Set before initialize runs, because the cancelling there is skipped while this is false.
    m_isInitializedNotificationCenter = true;
    m_platform->requestPermission(*this, boundTo(this, [this, callback] {
        initialize();
        callIfSet(callback);
    }));
}

void NotificationHelper::initialize() {
    cancelNotifications();
    m_platform->initialize(m_channelId, m_smallIconId, m_largeIconId);
}

void NotificationHelper::sendNotifications() {
    if (Debugx::isActive())
        sendTestNotifications();
}

void NotificationHelper::sendTestNotifications() {
    sendNotification("Test Title", "Test Msg", 5, false);
    // Comes after 10 seconds and then every 10 seconds, while the one above comes once.
    sendNotification("Test Schedule Title", "Test Schedule Msg", 10, true);
}

void NotificationHelper::sendNotification(const std::string& title, const std::string& msg, std::int64_t delay,
                                          bool isRepeat) {
    m_platform->sendNotification(title, msg, delay, isRepeat);
}

void NotificationHelper::cancelNotifications() {
    if (m_isInitializedNotificationCenter)
        m_platform->cancelNotifications();
}

int NotificationHelper::getRemainTime(int hour, int minute) {
    const DateTime now = DateTime::now();
    const DateTime today = now.date().addSeconds(TimeHelper::timeToSecond(hour, minute, 0));
    // At 20:00 a request for 21:30 gives 5400 seconds; at 22:00 it moves to tomorrow and gives
    // 84600. An exact match moves on as well, giving a whole day and not 0.
    const DateTime next = today > now ? today : today.addDays(1);
    const int remainTime = static_cast<int>(next.secondsSince(now));
    Logx::trace("setNotification remainTime {0}, notiDate {1}", remainTime, next);
    return remainTime;
}

} // namespace Zelnor
