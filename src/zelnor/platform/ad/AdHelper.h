#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/platform/ad/AdImplementor.h"
#include "zelnor/platform/ad/AdNetwork.h"

namespace Zelnor {

// Loads adverts from the networks of the settings and shows one on request.
class AdHelper : public ComponentSingleton<AdHelper> {
public:
    void onFrame() override;

    // Calls back when the networks are built.
    virtual void initialize(const BaseAdSettings& settings, std::function<void()> callback);
    // While another show runs, the answer comes at once and is empty.
    void show(eAdFormat adFormat, std::function<void(const AdResults&)> callback);
    void forceRequest(eAdFormat adFormat) { m_implementor.forceRequest(*this, adFormat); }

    bool isLoaded(eAdFormat adFormat) const;
    bool isShowing() const { return m_showReceiver.isShowing(); }
    int networkCount() const { return static_cast<int>(m_networks.size()); }
    AdNetwork* getNetwork(int index) const;
    static eDevice getDeviceType() { return eDevice::Android; }

private:
    void buildNetworks();
    Routine coShow(eAdFormat adFormat, std::function<void(const AdResults&)> callback);

    std::vector<std::unique_ptr<AdNetwork>> m_networks;
    AdImplementor m_implementor;
    AdShowReceiver m_showReceiver;
    std::function<void()> m_initCallback;
    // The mediation service is ready, and the networks are still to be built.
    bool m_isInitialized = false;
    BaseAdSettings m_settings;
};

} // namespace Zelnor
