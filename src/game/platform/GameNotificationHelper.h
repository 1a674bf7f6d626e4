#pragma once

#include "zelnor/platform/NotificationHelper.h"

namespace Game {
using namespace Zelnor;

// Schedules the reminders of the notification table.
class GameNotificationHelper : public NotificationHelper {
public:
    static Ref<GameNotificationHelper> getInstance() {
        return NotificationHelper::getInstance<GameNotificationHelper>();
    }

    // Makes the next pause schedule nothing.
    void setIsNotSendNotification(bool isNotSend) { m_isNotSendNotification = isNotSend; }

    void sendNotifications() override;
    void sendNotification(int stringId, std::int64_t delay, bool isRepeat);

private:
    bool m_isNotSendNotification = false;
};

} // namespace Game
