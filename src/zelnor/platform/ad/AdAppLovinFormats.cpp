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
void AdMediatedFormat<Base, kind>::retryLoad(const std::string& message) {
    constexpr int largestExponent = 6;
    Logx::error("AppLovin {0} ad failed to open full screen content with error : {1}", kindName, message);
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
    case Loaded: m_retryAttempt = 0; break;
    case LoadFailed: retryLoad(event.message); break;
    case Hidden:
        Logx::trace("Admob logInterstitial ad full screen content closed.");
        endShow(eAdResult::Closed);
        break;
    case DisplayFailed: endShow(eAdResult::Fail); break;
    default: break;
    }
}

void AdAppLovinReward::onEvent(const AdvertEvent& event) {
    switch (event.type) {
    case Loaded:
        m_retryAttempt = 0;
        Logx::trace("AppLovin OnRewardedAdLoadedEvent {0}", event.unitId);
        break;
    case LoadFailed: retryLoad(event.message); break;
    case Displayed: Logx::trace("AppLovin OnRewardedAdDisplayedEvent {0}", event.unitId); break;
    case Clicked: Logx::trace("AppLovin OnRewardedAdClickedEvent {0}", event.unitId); break;
    case Hidden:
        Logx::trace("AppLovin rewarded ad full screen content closed.");
        endShow(eAdResult::Closed);
        break;
    case DisplayFailed:
        Logx::trace("AppLovin OnRewardedAdFailedToDisplayEvent {0} {1}", event.unitId, event.message);
        endShow(eAdResult::Fail);
        break;
    case RevenuePaid: Logx::trace("AppLovin OnRewardedAdRevenuePaidEvent {0}", event.unitId); break;
    case RewardReceived: Logx::trace("AppLovin OnRewardedAdReceivedRewardEvent {0}", event.unitId); break;
    }
}

} // namespace Zelnor
