/*
 * Plays an advert network by posting events to the main thread. The set of loaded adverts links
 * the steps: a Loaded event adds to it on delivery, and show() takes from it, so two loads of a
 * unit before a show count as one.
 */
#include "engine/platform/services/Adverts.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <fmt/format.h>

namespace Engine {

using enum AdvertEvent::Type;

void Adverts::initialize(std::function<void()> onReady) const {
    service<MainThread>().post(std::move(onReady));
}

Subscription Adverts::subscribe(std::function<void(const AdvertEvent&)> listener) {
    return m_events.subscribe(std::move(listener));
}

void Adverts::load(AdvertKind kind, const std::string& unitId) {
    announce({m_loadFailure.empty() ? Loaded : LoadFailed, kind, unitId, m_loadFailure});
}

// The advert is used up even when the display then fails, so another try needs a new load.
void Adverts::show(AdvertKind kind, const std::string& unitId) {
    const std::string failure = m_loaded.erase({kind, unitId}) ? m_displayFailure : "no advert is loaded";
    if (!failure.empty())
        return announce({DisplayFailed, kind, unitId, failure});
    announce({Displayed, kind, unitId});
    if (kind == AdvertKind::Rewarded)
        announce({RewardReceived, kind, unitId});
    announce({Hidden, kind, unitId});
}

// The set is filled before the listeners are called, so one that hears Loaded finds isReady() true
// and can show the advert at once.
void Adverts::announce(const AdvertEvent& event) {
    service<MainThread>().post([this, event] {
        if (event.type == Loaded)
            m_loaded.emplace(event.kind, event.unitId);
        m_events.emit(event);
    });
}

void Adverts::showConsentForm() const {
    Log::info("Adverts: nothing about the player is collected, so there is nothing to consent to.");
}

void Adverts::showDebugger() const {
    Log::info(fmt::format("Adverts: no network, {} blank adverts loaded.", m_loaded.size()));
}

} // namespace Engine
