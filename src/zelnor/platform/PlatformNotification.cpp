/*
 * Schedules and cancels notifications on Android through the Notifications service, and asks for
 * the permission in a routine that waits for the answer. initialize should come before
 * sendNotification, since it stores the icon and channel ids that a scheduled notification carries
 * and registers the channel it names.
 */
#include "zelnor/platform/PlatformNotification.h"

#include "engine/platform/services/Notifications.h"
#include "zelnor/common/Logx.h"
#include "zelnor/time/DateTime.h"

namespace Zelnor {
namespace {

Routine coRequestPermission(std::function<void()> callback) {
    // Empty until the answer comes, then true or false, so that a denial ends the wait too.
    // Shared, because the service's callback may still hold it after this routine is gone.
    const auto isAllowed = std::make_shared<std::optional<bool>>();
    service<Notifications>().requestPermission([isAllowed](bool answer) { *isAllowed = answer; });
    co_await waitUntil([&] { return isAllowed->has_value(); });
    Logx::trace("Permission result: {0}", **isAllowed ? "Allowed" : "Denied");
    // Called without a test, so an empty function would throw here.
    callback();
}

} // namespace

void PlatformNotification::initialize(const std::string& channelId, const std::string& smallIconId,
                                      const std::string& largeIconId) {
    m_channelId = channelId;
    m_smallIconId = smallIconId;
    m_largeIconId = largeIconId;
}

void AndroidPlatformNotification::initialize(const std::string& channelId, const std::string& smallIconId,
                                             const std::string& largeIconId) {
    // Has to come first, because the channel is registered under the m_channelId that this stores.
    PlatformNotification::initialize(channelId, smallIconId, largeIconId);
    service<Notifications>().registerChannel(m_channelId, {.name = "Default Channel",
                                                           .description = "Generic notifications",
                                                           .importance = 3,
                                                           .groupId = "Main",
                                                           .groupName = "Main notifications"});
}

void AndroidPlatformNotification::requestPermission(Component& owner, std::function<void()> callback) {
    // This class is no component, so the routine is started on the owner.
    owner.startRoutine(coRequestPermission(std::move(callback)));
}

void AndroidPlatformNotification::sendNotification(const std::string& title, const std::string& msg, std::int64_t delay,
                                                   bool isRepeat) {
    // A delay of 10 fires 10 seconds from now and, with isRepeat, every 10 seconds after that.
    // Both the time and the interval are handed over in ticks.
    const DateTime fireTime(DateTime::now().ticks() + delay * ticksPerSecond);
    service<Notifications>().schedule({.title = title,
                                       .text = msg,
                                       .smallIcon = m_smallIconId,
                                       .largeIcon = m_largeIconId,
                                       .channelId = m_channelId,
                                       .fireTime = fireTime.ticks(),
                                       .repeatInterval = isRepeat ? delay * ticksPerSecond : 0});
    Logx::trace("setNotification {0}, {1}, {2} {3}", title, msg, delay, fireTime);
}

void AndroidPlatformNotification::cancelNotifications() {
    // sendNotification keeps no handle to what it schedules, so notifications are taken back all
    // at once.
    service<Notifications>().cancelAll();
}

} // namespace Zelnor
