#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/platform/PlatformNotification.h"

namespace Zelnor {

// Schedules reminders when the application is paused and cancels them when it comes back.
class NotificationHelper : public ComponentSingleton<NotificationHelper> {
public:
    static void describe(Fields<NotificationHelper>& f) {
        f("m_smallIconId", &NotificationHelper::m_smallIconId);
        f("m_largeIconId", &NotificationHelper::m_largeIconId);
        f("m_channelId", &NotificationHelper::m_channelId);
    }

    void onCreated() override;
    void onAppPause(bool isPaused) override;

    // Initializes the helper, then calls back, whatever the answer is.
    void requestPermission(std::function<void()> callback);
    virtual void initialize();
    // What a pause schedules.
    virtual void sendNotifications();
    void sendNotification(const std::string& title, const std::string& msg, std::int64_t delay, bool isRepeat);
    void cancelNotifications();

    // The seconds until the local clock next shows that time.
    static int getRemainTime(int hour, int minute);

private:
    void sendTestNotifications();

    std::string m_smallIconId = "icon_small";
    std::string m_largeIconId = "icon_large";
    std::string m_channelId = "channel_id";
    bool m_isInitializedNotificationCenter = false;
    std::unique_ptr<PlatformNotification> m_platform;
};

} // namespace Zelnor
