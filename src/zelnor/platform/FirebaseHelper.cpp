/*
 * Checks whether the analytics service is available and passes events to it, logging each one
 * first. Only a successful check stores the pointer that isAvailable reports; the logEvent methods
 * do not consult it.
 */
#include "zelnor/platform/FirebaseHelper.h"

#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"

namespace Zelnor {

void FirebaseHelper::initialize(std::function<void()> callback) {
    // The lambda keeps `this`, so the helper must still exist when the check answers.
    service<Analytics>().checkAvailability([this, callback](int status) {
        // Any status but 0 leaves m_app as it was, which is null unless an earlier check
        // succeeded.
        if (status == 0) {
            m_app = &service<Analytics>();
            Logx::trace("Success firebase dependencies: {0}", status);
        } else {
            Logx::error("Could not resolve all Firebase dependencies: {0}", status);
        }
        callIfSet(callback);
    });
}

void FirebaseHelper::logEvent(const std::string& name) {
    Logx::trace("<color=blue>------>Firebase logEvent({0})</color>", name);
    service<Analytics>().record({AnalyticsEvent::Channel::Analytics, name});
}

void FirebaseHelper::logEvent(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
    Logx::trace("<color=blue>------>Firebase logEvent({0}, {1}, {2})</color>", name, parameterName, parameterValue);
    service<Analytics>().record({AnalyticsEvent::Channel::Analytics, name, parameterName, parameterValue});
}

} // namespace Zelnor
