#include "zelnor/platform/ad/AdHelper.h"

#include "engine/platform/services/Adverts.h"

namespace Zelnor {

REGISTER_COMPONENT(AdHelper);

void AdHelper::initialize(const BaseAdSettings& settings, std::function<void()> callback) {
    for (const Ref<Object> child : object().children())
        child->destroy();
    m_initCallback = std::move(callback);
    m_settings = settings;
    m_isInitialized = false;
    service<Adverts>().initialize(boundTo(this, [this] { m_isInitialized = true; }));
}

void AdHelper::onFrame() {
    if (!std::exchange(m_isInitialized, false))
        return;
    buildNetworks();
    m_implementor.initFormats();
    if (const auto callback = m_initCallback)
        callback();
}

void AdHelper::buildNetworks() {
    m_networks.clear();
    for (const BaseAdSettings::AdNetwork& entry : m_settings.getAdEnumerator()) {
        auto network = entry.isEnable ? AdNetwork::create(entry.type) : nullptr;
        if (!network)
            continue;
        network->initialize(object(), entry.type, entry.findDevice(getDeviceType()), m_settings.isTestId(),
                            m_settings.isTestDevice());
        m_networks.push_back(std::move(network));
    }
}

void AdHelper::show(eAdFormat adFormat, std::function<void(const AdResults&)> callback) {
    if (isShowing()) {
        Logx::trace("Ads show, isShowing, format {0}", adFormat);
        callback(AdResults(adFormat));
        return;
    }
    startRoutine(coShow(adFormat, std::move(callback)));
}

Routine AdHelper::coShow(eAdFormat adFormat, std::function<void(const AdResults&)> callback) {
    Logx::trace("Ads coShow, format {0}", adFormat);
    m_showReceiver.beginShow(adFormat);
    const auto onResult = [this](eAdResult result, bool isDisplayFailure) {
        Logx::trace("Ads coShow result {0}", result);
        m_showReceiver.setResult(result, isDisplayFailure);
    };
    m_implementor.show(*this, adFormat, boundTo(this, onResult));
    co_await waitUntil([this] { return m_showReceiver.isClosed(); });
    callback(m_showReceiver.endShow());
}

bool AdHelper::isLoaded(eAdFormat adFormat) const {
    return std::ranges::any_of(m_networks, [&](const auto& network) { return network->isLoaded(adFormat); });
}

AdNetwork* AdHelper::getNetwork(int index) const {
    if (index >= 0 && index < networkCount())
        return m_networks[index].get();
    Logx::warn("Invalid network index {0}", index);
    return nullptr;
}

} // namespace Zelnor
