/*
 * Names the fields of the advertising settings for reflection and looks entries up in them. The
 * nesting is network, then device, then one set of unit ids for production and one for test, so a
 * caller finds the network first and then asks it for the device. Both lookups scan in list order,
 * and the first of two equal entries wins.
 */
#include "zelnor/settings/BaseAdSettings.h"

#include "zelnor/common/Logx.h"

#include <algorithm>

namespace Zelnor {

void BaseAdSettings::AdFormat::describe(Fields<AdFormat>& f) {
    f("bannerId", &AdFormat::bannerId)("interstitialId", &AdFormat::interstitialId)("rewardId", &AdFormat::rewardId);
    f("nativeId", &AdFormat::nativeId);
}

void BaseAdSettings::AdDevice::describe(Fields<AdDevice>& f) {
    f("deviceType", &AdDevice::deviceType)("appId", &AdDevice::appId)("production", &AdDevice::production);
    f("test", &AdDevice::test);
}

void BaseAdSettings::AdNetwork::describe(Fields<AdNetwork>& f) {
    f("isEnable", &AdNetwork::isEnable)("type", &AdNetwork::type)("devices", &AdNetwork::devices);
}

void BaseAdSettings::describe(Fields<BaseAdSettings>& f) {
    f("m_isTestId", &BaseAdSettings::m_isTestId)("m_isTestDevice", &BaseAdSettings::m_isTestDevice);
    f("m_ads", &BaseAdSettings::m_ads);
}

const BaseAdSettings::AdDevice* BaseAdSettings::AdNetwork::findDevice(eDevice deviceType) const {
    const auto found = std::ranges::find(devices, deviceType, &AdDevice::deviceType);
    if (found != devices.end())
        return &*found;
    Logx::error("Failed find ad device {0}", deviceType);
    return nullptr;
}

// Null without a log line, unlike findDevice(). isEnable is not looked at, so a disabled network
// is found too.
const BaseAdSettings::AdNetwork* BaseAdSettings::findNetwork(eAdNetwork type) const {
    const auto found = std::ranges::find(m_ads, type, &AdNetwork::type);
    return found == m_ads.end() ? nullptr : &*found;
}

} // namespace Zelnor
