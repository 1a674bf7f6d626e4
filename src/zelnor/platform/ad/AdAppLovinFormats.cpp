#include "zelnor/platform/ad/AdAppLovinFormats.h"

#include "zelnor/common/Logx.h"

namespace Zelnor {

template <class Base, AdvertKind kind>
void AdMediatedFormat<Base, kind>::initialize(const std::string& appId, const std::string& formatId,
                                              bool isTestDevice) {
    Base::initialize(appId, formatId, isTestDevice);
    m_events = service<Adverts>().subscribe([this](const AdvertEvent& event) {
        if (event.kind == kind && event.unitId == this->m_id)
            onEvent(event);
    });
    Logx::trace("AppLovin initialize {0}", kindName);
    request();
}

template <class Base, AdvertKind kind>
bool AdMediatedFormat<Base, kind>::show(AdResultCallback callback) {
    Logx::trace("AppLovin {0} show {1}", kindName, this->object().name());
    if (!isLoaded()) {
        Logx::trace("AppLovin {0} not ready show, {1}", kindName, this->object().name());
        return false;
    }
    Base::show(std::move(callback));
    service<Adverts>().show(kind, this->m_id);
    return true;
}

template <class Base, AdvertKind kind>
bool AdMediatedFormat<Base, kind>::request() {
    Logx::trace("AppLovin {0} request {1}", kindName, this->object().name());
    if (!Base::request())
        return false;
    service<Adverts>().load(kind, this->m_id);
    return true;
}

template <class Base, AdvertKind kind>
bool AdMediatedFormat<Base, kind>::isLoaded() const {
    return service<Adverts>().isReady(kind, this->m_id);
}

template <class Base, AdvertKind kind>
void AdMediatedFormat<Base, kind>::retryLoad() {
    constexpr int largestExponent = 6;
    this->report(eAdResult::Fail);
    this->clearRequest();
    ++m_retryAttempt;
    this->startRoutine(coRequestAfter(static_cast<float>(1 << std::min(largestExponent, m_retryAttempt))));
}

template <class Base, AdvertKind kind>
Routine AdMediatedFormat<Base, kind>::coRequestAfter(float seconds) {
    co_await waitSeconds(seconds);
    request();
}

template <class Base, AdvertKind kind>
void AdMediatedFormat<Base, kind>::endShow(eAdResult result) {
    this->report(result, result == eAdResult::Fail);
    this->forceRequest();
}

template class AdMediatedFormat<AdInterstitial, AdvertKind::Interstitial>;
template class AdMediatedFormat<AdReward, AdvertKind::Rewarded>;

using enum AdvertEvent::Type;

void AdAppLovinInterstitial::onEvent(const AdvertEvent& event) {
    switch (event.type) {
    case Loaded: OnInterstitialLoadedEvent(); break;
    case LoadFailed: OnInterstitialLoadFailedEvent(event.message); break;
    case Hidden: OnInterstitialHiddenEvent(); break;
    case DisplayFailed: OnInterstitialAdFailedToDisplayEvent(); break;
    default: break;
    }
}

void AdAppLovinInterstitial::OnInterstitialLoadFailedEvent(const std::string& message) {
    Logx::error("AppLovin interstitial ad failed to open full screen content with error : " + message);
    retryLoad();
}

void AdAppLovinInterstitial::OnInterstitialHiddenEvent() {
    Logx::trace("Admob logInterstitial ad full screen content closed.");
    endShow(eAdResult::Closed);
}

void AdAppLovinReward::onEvent(const AdvertEvent& event) {
    switch (event.type) {
    case Loaded: OnRewardedAdLoadedEvent(); break;
    case LoadFailed: OnRewardedAdLoadFailedEvent(event.message); break;
    case Hidden: OnRewardedAdHiddenEvent(); break;
    case DisplayFailed: OnRewardedAdFailedToDisplayEvent(event.message); break;
    case Displayed: Logx::trace("AppLovin OnRewardedAdDisplayedEvent {0}", m_id); break;
    case Clicked: Logx::trace("AppLovin OnRewardedAdClickedEvent {0}", m_id); break;
    case RevenuePaid: Logx::trace("AppLovin OnRewardedAdRevenuePaidEvent {0}", m_id); break;
    case RewardReceived: Logx::trace("AppLovin OnRewardedAdReceivedRewardEvent {0}", m_id); break;
    }
}

void AdAppLovinReward::OnRewardedAdLoadedEvent() {
    m_retryAttempt = 0;
    Logx::trace("AppLovin OnRewardedAdLoadedEvent {0}", m_id);
}

void AdAppLovinReward::OnRewardedAdLoadFailedEvent(const std::string& message) {
    Logx::error("AppLovin reward ad failed to open full screen content with error : " + message);
    retryLoad();
}

void AdAppLovinReward::OnRewardedAdHiddenEvent() {
    Logx::trace("AppLovin rewarded ad full screen content closed.");
    endShow(eAdResult::Closed);
}

void AdAppLovinReward::OnRewardedAdFailedToDisplayEvent(const std::string& message) {
    Logx::trace("AppLovin OnRewardedAdFailedToDisplayEvent {0} {1}", m_id, message);
    endShow(eAdResult::Fail);
}

} // namespace Zelnor
