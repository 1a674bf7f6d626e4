#pragma once

#include "zelnor/pool/PoolObject.h"
#include "zelnor/store/LocalItem.h"

namespace Game {

using namespace Zelnor;

// Throws a kill's gold from where the monster fell to the counter.
class UIAFKDropGold : public PoolObject {
public:
    void initialize(Vec3 worldPosition, const LocalItemPtr& gold);
};

// A bag that bounces where the monster fell, and then sets off for the slots.
class UIAFKDropTreasureBag : public PoolObject {
public:
    static void describe(Fields<UIAFKDropTreasureBag>& f) {
        f.method("onAnimationEndEvent", &UIAFKDropTreasureBag::onAnimationEndEvent);
    }

    void initialize(Vec3 worldPosition);
    void onAnimationEndEvent();
};

} // namespace Game
