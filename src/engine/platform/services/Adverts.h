#pragma once

#include "engine/core/Signal.h"

#include <set>
#include <string>

namespace Engine {

enum class AdvertKind { Interstitial, Rewarded };

struct AdvertEvent {
    enum class Type { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, RewardReceived, Hidden };

    Type type;
    AdvertKind kind;
    std::string unitId;
    // Of a failure.
    std::string message;
};

// Advertising without a network: service<Adverts>(). Every advert is blank; it loads in the next frame and is over in
// the frame after it is shown.
class Adverts {
public:
    void initialize(std::function<void()> onReady) const;
    Subscription subscribe(std::function<void(const AdvertEvent&)> listener);

    void load(AdvertKind kind, const std::string& unitId);
    bool isReady(AdvertKind kind, const std::string& unitId) const { return m_loaded.contains({kind, unitId}); }
    void show(AdvertKind kind, const std::string& unitId);
    // Later loads or displays fail with this message, unless it is empty.
    void failLoads(std::string message) { m_loadFailure = std::move(message); }
    void failDisplays(std::string message) { m_displayFailure = std::move(message); }

    // Nothing about the player is collected, so no consent is needed unless this is set.
    bool isConsentRegion() const { return m_isConsentRegion; }
    void setConsentRegion(bool isConsentRegion) { m_isConsentRegion = isConsentRegion; }
    // A desktop has no screens for these two: what they would say is written to the log.
    void showConsentForm() const;
    void showDebugger() const;

private:
    void announce(const AdvertEvent& event);

    Signal<const AdvertEvent&> m_events;
    std::set<std::pair<AdvertKind, std::string>> m_loaded;
    std::string m_loadFailure;
    std::string m_displayFailure;
    bool m_isConsentRegion = false;
};

} // namespace Engine
