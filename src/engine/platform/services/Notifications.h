#pragma once

#include "engine/core/Clock.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct NotificationChannel {
    std::string name;
    std::string description;
    // From 0 to 4; 3 is the ordinary one.
    int importance = 3;
    std::string groupId;
    std::string groupName;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    // Local time.
    Ticks fireTime = 0;
    // It fires only once unless this is above 0.
    Ticks repeatInterval = 0;
};

// Reminders, shown by the desktop for as long as the game is running: service<Notifications>().
class Notifications {
public:
    Notifications();
    ~Notifications();

    // Without this call they are only kept in shown().
    void useDesktop(std::string applicationName) { m_applicationName = std::move(applicationName); }

    void registerChannel(const std::string& id, NotificationChannel channel) { m_channels[id] = std::move(channel); }
    // Answers in the next frame.
    void requestPermission(std::function<void(bool isAllowed)> answer) const;
    void setAllowed(bool isAllowed) { m_isAllowed = isAllowed; }

    void schedule(Notification notification) { m_scheduled.push_back(std::move(notification)); }
    // Those that are on show as well.
    void cancelAll();
    // For whoever drives the run to call while it is paused, when there are no frames.
    void showDue();

    const std::vector<Notification>& scheduled() const { return m_scheduled; }
    const std::vector<Notification>& shown() const { return m_shown; }

private:
    struct Popup;
    void show(const Notification& notification);

    std::string m_applicationName;
    std::map<std::string, NotificationChannel> m_channels;
    std::vector<Notification> m_scheduled;
    std::vector<Notification> m_shown;
    std::vector<std::unique_ptr<Popup>> m_popups;
    bool m_isAllowed = true;
};

} // namespace Engine
