/*
 * Answers advert requests with immediate success, so callers run their reward or follow-up code
 * inside the call to show.
 */
#include "game/platform/GameAdHelper.h"

#include "zelnor/common/Callback.h"

namespace Game {

REGISTER_COMPONENT(GameAdHelper);

void GameAdHelper::show(eAdFormat, const Callback& callback) {
    callIfSet(callback, true);
}

void GameAdHelper::forceRequest() {
    // Qualified because the overload without parameters declared in this class hides the base's.
    AdHelper::forceRequest(eAdFormat::Interstitial);
    AdHelper::forceRequest(eAdFormat::Reward);
}

} // namespace Game
