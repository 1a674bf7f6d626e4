#pragma once

#include "engine/platform/services/Adverts.h"
#include "zelnor/platform/ad/AdFormat.h"

namespace Zelnor {

// A format that keeps one advert of the mediation service loaded, and waits ever longer after a failed load.
template <class Base, AdvertKind kind>
class AdMediatedFormat : public Base {
public:
    void initialize(const std::string& appId, const std::string& formatId, bool isTestDevice) override;
    bool show(AdResultCallback callback) override;
    bool request() override;
    bool isLoaded() const override;

protected:
    virtual void onEvent(const AdvertEvent& event) = 0;
    void retryLoad();
    void endShow(eAdResult result);

    int m_retryAttempt = 0;

private:
    static constexpr std::string_view kindName = kind == AdvertKind::Rewarded ? "reward" : "interstitial";

    Routine coRequestAfter(float seconds);

    Subscription m_events;
};

class AdAppLovinInterstitial : public AdMediatedFormat<AdInterstitial, AdvertKind::Interstitial> {
private:
    void onEvent(const AdvertEvent& event) override;
    void OnInterstitialLoadedEvent() { m_retryAttempt = 0; }
    void OnInterstitialLoadFailedEvent(const std::string& message);
    void OnInterstitialHiddenEvent();
    void OnInterstitialAdFailedToDisplayEvent() { endShow(eAdResult::Fail); }
};

class AdAppLovinReward : public AdMediatedFormat<AdReward, AdvertKind::Rewarded> {
private:
    void onEvent(const AdvertEvent& event) override;
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent(const std::string& message);
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdFailedToDisplayEvent(const std::string& message);
};

} // namespace Zelnor
