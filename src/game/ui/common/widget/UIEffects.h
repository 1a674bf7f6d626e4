#pragma once

#include "zelnor/pool/PoolObject.h"

namespace Game {

using namespace Zelnor;

// A pooled animation that returns to its pool when it has played.
class UIOneShotEffect : public PoolObject {
public:
    static void describe(Fields<UIOneShotEffect>& f) {
        f.method("onAnimationEndEvent", &UIOneShotEffect::onAnimationEndEvent);
    }

    void onAnimationEndEvent() { Dispose(); }
};

class UIBoomEffect : public UIOneShotEffect {};
class UIUpgradeLevelEffect : public UIOneShotEffect {};

} // namespace Game
