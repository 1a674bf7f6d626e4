/*
 * Keeps reminders in a list until a call of showDue() finds them due; no timer runs here. A due
 * one is recorded as shown if notifications are allowed and its channel is registered, and it also
 * becomes a popup once an application name is set and libnotify starts. The popups are owned here,
 * so clearing their list takes them down.
 */
#include "engine/platform/services/Notifications.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Owned.h"

#include <fmt/format.h>
#include <libnotify/notify.h>

namespace Engine {

// A notification on the desktop, taken down when this is destroyed.
struct Notifications::Popup {
    Popup(const Notification& notification, bool isMinor) {
        // The desktop may read the body as markup, so characters such as "<" and "&" must be
        // escaped.
        const Owned<char, g_free> body(g_markup_escape_text(notification.text.c_str(), -1));
        handle.reset(notify_notification_new(notification.title.c_str(), body.get(), "applications-games"));
        notify_notification_set_urgency(handle.get(), isMinor ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
        g_autoptr(GError) error = nullptr;
        isShown = notify_notification_show(handle.get(), &error);
        if (error)
            Log::warning(fmt::format("The desktop shows no notification: {}", error->message));
    }
    // A popup that the desktop refused was never up, so there is nothing to close.
    ~Popup() {
        if (isShown)
            notify_notification_close(handle.get(), nullptr);
    }

    Owned<NotifyNotification, g_object_unref> handle;
    bool isShown = false;
};

// Defined here, where Popup is complete, because destroying the list of popups needs its
// destructor.
Notifications::Notifications() = default;
Notifications::~Notifications() = default;

void Notifications::requestPermission(std::function<void(bool)> answer) const {
    service<MainThread>().post([answer = std::move(answer), isAllowed = m_isAllowed] { answer(isAllowed); });
}

void Notifications::cancelAll() {
    m_scheduled.clear();
    m_shown.clear();
    m_popups.clear();
}

// A repeat moves on to its first time after now: due at 100, every 30, with now at 170, it adds
// (70 / 30 + 1) * 30 = 90 and is next due at 190.
void Notifications::showDue() {
    const Ticks now = service<Clock>().localNow();
    for (Notification& notification : m_scheduled) {
        if (notification.fireTime > now)
            continue;
        show(notification);
        // The repeats that fell into a sleep of the machine are skipped.
        if (const Ticks interval = notification.repeatInterval; interval > 0)
            notification.fireTime += ((now - notification.fireTime) / interval + 1) * interval;
    }
    // Repeats now lie ahead, so this removes just those that fire once, even if show() turned them
    // away.
    std::erase_if(m_scheduled, [now](const Notification& notification) { return notification.fireTime <= now; });
}

void Notifications::show(const Notification& notification) {
    const auto channel = m_channels.find(notification.channelId);
    if (!m_isAllowed || channel == m_channels.end())
        return;
    m_shown.push_back(notification);
    // An importance of 0 to 2 gives low urgency, 3 and 4 normal.
    if (!m_applicationName.empty() && notify_init(m_applicationName.c_str()))
        m_popups.push_back(std::make_unique<Popup>(notification, channel->second.importance < 3));
}

} // namespace Engine
