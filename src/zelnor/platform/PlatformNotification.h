#pragma once

#include "engine/scene/Component.h"

namespace Zelnor {
using namespace Engine;

// How one kind of device schedules notifications. The base is a device that has none.
class PlatformNotification {
public:
    virtual ~PlatformNotification() = default;

    virtual void initialize(const std::string& channelId, const std::string& smallIconId,
                            const std::string& largeIconId);
    // Calls back whatever the answer is.
    virtual void requestPermission(Component& /*owner*/, std::function<void()> callback) { callback(); }
    // The delay is in seconds, and is also the interval of a repeat.
    virtual void sendNotification(const std::string& /*title*/, const std::string& /*msg*/, std::int64_t /*delay*/,
                                  bool /*isRepeat*/) {}
    virtual void cancelNotifications() {}

protected:
    std::string m_smallIconId = "icon_small";
    std::string m_largeIconId = "icon_large";
    std::string m_channelId = "channel_id";
};

class AndroidPlatformNotification : public PlatformNotification {
public:
    void initialize(const std::string& channelId, const std::string& smallIconId,
                    const std::string& largeIconId) override;
    void requestPermission(Component& owner, std::function<void()> callback) override;
    void sendNotification(const std::string& title, const std::string& msg, std::int64_t delay, bool isRepeat) override;
    void cancelNotifications() override;
};

class IosPlatformNotification : public PlatformNotification {};

} // namespace Zelnor
