/*
 * Describes advertising networks as plain records: a network lists devices, and a device carries
 * an app id and two sets of unit ids, production and test. The two test flags are only stored and
 * answered here; picking a set by them is up to the caller.
 */
#pragma once

#include "engine/reflect/Fields.h"

namespace Zelnor {
using namespace Engine;

NAMED_ENUM(eAdNetwork, AdMob, GameAds, AdColony, AppLovin, Facebook);
NAMED_ENUM(eAdFormat, Banner, Interstitial, Reward, Native);
NAMED_ENUM(eDevice, Android, Ios);

// The advertising networks and their unit ids.
class BaseAdSettings {
public:
    struct AdFormatId {
        eAdFormat type = eAdFormat::Banner;
        std::string id;
    };

    struct AdFormat {
        static void describe(Fields<AdFormat>& f);

        std::string bannerId;
        std::string interstitialId;
        std::string rewardId;
        std::string nativeId;
    };

    struct AdDevice {
        static void describe(Fields<AdDevice>& f);

        eDevice deviceType = eDevice::Android;
        std::string appId;
        AdFormat production;
        AdFormat test;
    };

    struct AdNetwork {
        static void describe(Fields<AdNetwork>& f);

        // Logs an error when there is none.
        const AdDevice* findDevice(eDevice deviceType) const;

        bool isEnable = false;
        eAdNetwork type{};
        std::vector<AdDevice> devices;
    };

    static void describe(Fields<BaseAdSettings>& f);

    bool isTestId() const { return m_isTestId; }
    bool isTestDevice() const { return m_isTestDevice; }
    // The whole list, with disabled networks in it.
    const std::vector<AdNetwork>& getAdEnumerator() const { return m_ads; }
    // Points into m_ads, so the result is good only while that list stays unchanged.
    const AdNetwork* findNetwork(eAdNetwork type) const;

private:
    bool m_isTestId = true;
    bool m_isTestDevice = true;
    std::vector<AdNetwork> m_ads;
};

} // namespace Zelnor
