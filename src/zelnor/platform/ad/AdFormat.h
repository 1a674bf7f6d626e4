#pragma once

#include "engine/scene/Object.h"
#include "zelnor/platform/ad/AdResults.h"

namespace Zelnor {

// One format of one network, on an object of its own. The base never has an advert loaded.
class AdFormat : public Component {
public:
    virtual void initialize(const std::string& appId, const std::string& formatId, bool isTestDevice);
    virtual bool show(AdResultCallback callback);
    virtual void hide() {}
    // False while an earlier request has been neither used nor failed.
    virtual bool request();
    virtual bool isLoaded() const { return false; }

    void clearRequest();
    void forceRequest();

protected:
    // To the callback of the last show, if there was one.
    void report(eAdResult result, bool isDisplayFailure = false) const;

    std::string m_id;

private:
    bool m_isRequesting = false;
    bool m_isTestDevice = false;
    AdResultCallback m_callback;
};

class AdBanner : public AdFormat {};
class AdInterstitial : public AdFormat {};
class AdReward : public AdFormat {};
class AdNative : public AdFormat {};

} // namespace Zelnor
