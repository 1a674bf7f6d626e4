#include "zelnor/platform/ad/AdFormat.h"

#include "zelnor/common/Logx.h"

namespace Zelnor {

void AdFormat::initialize(const std::string& appId, const std::string& formatId, bool isTestDevice) {
    m_id = formatId;
    m_isTestDevice = isTestDevice;
    Logx::trace("AdFormat initialize appId {0}, formatId {1}, isTestDevice {2}", appId, m_id, m_isTestDevice);
}

bool AdFormat::show(AdResultCallback callback) {
    Logx::assertTrue(callback != nullptr, "callback is null");
    m_callback = std::move(callback);
    return true;
}

bool AdFormat::request() {
    if (m_isRequesting) {
        Logx::warn("Already requesting");
        return false;
    }
    m_isRequesting = true;
    return true;
}

void AdFormat::clearRequest() {
    Logx::trace("Admob log clearRequest");
    m_isRequesting = false;
}

void AdFormat::forceRequest() {
    clearRequest();
    request();
}

void AdFormat::report(eAdResult result, bool isDisplayFailure) const {
    if (const auto callback = m_callback)
        callback(result, isDisplayFailure);
}

} // namespace Zelnor
