#include "zelnor/platform/ad/AdNetwork.h"

#include "zelnor/common/Logx.h"
#include "zelnor/platform/ad/AdNetworks.h"

namespace Zelnor {

std::unique_ptr<AdNetwork> AdNetwork::create(eAdNetwork type) {
    switch (type) {
    case eAdNetwork::AdMob: return std::make_unique<AdMob>();
    case eAdNetwork::GameAds: return std::make_unique<AdGameAds>();
    case eAdNetwork::AdColony: return std::make_unique<AdColony>();
    case eAdNetwork::AppLovin: return std::make_unique<AdAppLovin>();
    case eAdNetwork::Facebook: return std::make_unique<AdFacebook>();
    }
    Logx::error("Failed create AdNetwork, {0}", type);
    return nullptr;
}

void AdNetwork::initialize(Object& parent, eAdNetwork type, const BaseAdSettings::AdDevice* device, bool isTestId,
                           bool isTestDevice) {
    Logx::assertTrue(device != nullptr, "device is null");
    m_type = type;
    m_isTestDevice = isTestDevice;
    if (!device)
        return;
    m_appId = device->appId;
    initFormat(parent, isTestId ? device->test : device->production);
}

bool AdNetwork::show(eAdFormat formatType, AdResultCallback callback) {
    Logx::assertTrue(callback != nullptr, "callback is null");
    const Ref<AdFormat> format = findFormat(formatType);
    if (!format)
        return false;
    if (format->isLoaded())
        return format->show(std::move(callback));
    Logx::trace("AdNetwork not isLoaded {0}", formatType);
    format->request();
    return false;
}

bool AdNetwork::isLoaded(eAdFormat formatType) const {
    const Ref<AdFormat> format = findFormat(formatType);
    return format && format->isLoaded();
}

void AdNetwork::forceRequest(eAdFormat formatType) {
    if (const Ref<AdFormat> format = findFormat(formatType))
        format->forceRequest();
}

Ref<AdFormat> AdNetwork::findFormat(eAdFormat formatType) const {
    const auto found = m_formats.find(formatType);
    return found == m_formats.end() ? nullptr : found->second;
}

} // namespace Zelnor
