#pragma once

#include "zelnor/platform/ad/AdAppLovinFormats.h"
#include "zelnor/platform/ad/AdNetwork.h"

// The networks that the settings can name. Only the formats of AdAppLovin ever load an advert.
namespace Zelnor {

template <class Interstitial, class Reward>
class AdFullScreenNetwork : public AdNetwork {
protected:
    void initFormat(Object& parent, const BaseAdSettings::AdFormat& ids) override {
        createFormat<Interstitial>(parent, eAdFormat::Interstitial, ids.interstitialId);
        createFormat<Reward>(parent, eAdFormat::Reward, ids.rewardId);
    }
};

class AdAppLovin : public AdFullScreenNetwork<AdAppLovinInterstitial, AdAppLovinReward> {};

class AdGameAdsInterstitial : public AdInterstitial {};
class AdGameAdsReward : public AdReward {};
class AdGameAds : public AdFullScreenNetwork<AdGameAdsInterstitial, AdGameAdsReward> {};

class AdColonyInterstitial : public AdInterstitial {};
class AdColonyReward : public AdReward {};
class AdColony : public AdFullScreenNetwork<AdColonyInterstitial, AdColonyReward> {};

class AdFacebookInterstitial : public AdInterstitial {};
class AdFacebookReward : public AdReward {};
class AdFacebook : public AdFullScreenNetwork<AdFacebookInterstitial, AdFacebookReward> {};

class AdMobBanner : public AdBanner {};
class AdMobInterstitial : public AdInterstitial {};
class AdMobReward : public AdReward {};
class AdMobNative : public AdNative {};
class AdMob : public AdFullScreenNetwork<AdMobInterstitial, AdMobReward> {
protected:
    void initFormat(Object& parent, const BaseAdSettings::AdFormat& ids) override {
        createFormat<AdMobBanner>(parent, eAdFormat::Banner, ids.bannerId);
        AdFullScreenNetwork::initFormat(parent, ids);
        createFormat<AdMobNative>(parent, eAdFormat::Native, ids.nativeId);
    }
};

} // namespace Zelnor
