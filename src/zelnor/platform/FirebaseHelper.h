#pragma once

#include "engine/platform/services/Analytics.h"
#include "zelnor/common/PlainSingleton.h"

namespace Zelnor {

// Starts the analytics service and sends it events.
class FirebaseHelper : public PlainSingleton<FirebaseHelper> {
public:
    // Calls back whether or not the service is available.
    void initialize(std::function<void()> callback);
    bool isAvailable() const { return m_app != nullptr; }

    void logEvent(const std::string& name);
    void logEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);

private:
    Analytics* m_app = nullptr;
};

} // namespace Zelnor
