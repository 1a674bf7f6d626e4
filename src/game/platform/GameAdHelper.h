#pragma once

#include "zelnor/platform/ad/AdHelper.h"

namespace Game {
using namespace Zelnor;

// What the screens ask for adverts. The game shows none: each request succeeds before it returns.
class GameAdHelper : public AdHelper {
public:
    // May be empty.
    using Callback = std::function<void(bool isSuccess)>;

    static Ref<GameAdHelper> getInstance() { return AdHelper::getInstance<GameAdHelper>(); }

    void showReward(const Callback& callback) { show(eAdFormat::Reward, callback); }
    void showInterstitial(const Callback& callback) { show(eAdFormat::Interstitial, callback); }
    void show(eAdFormat adFormat, const Callback& callback);
    void forceRequest();
    // With no advert on screen there is never any input to block.
    void setActiveBlock(bool /*isActive*/) {}
};

} // namespace Game
