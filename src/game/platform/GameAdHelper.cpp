#include "game/platform/GameAdHelper.h"

namespace Game {

REGISTER_COMPONENT(GameAdHelper);

void GameAdHelper::show(eAdFormat, const Callback& callback) {
    if (callback)
        callback(true);
}

void GameAdHelper::forceRequest() {
    AdHelper::forceRequest(eAdFormat::Interstitial);
    AdHelper::forceRequest(eAdFormat::Reward);
}

} // namespace Game
