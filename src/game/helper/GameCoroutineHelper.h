#pragma once

#include "zelnor/routine/CoroutineHelper.h"

namespace Zelnor {
class UIGauge;
}

namespace Game {

using namespace Zelnor;

// The game's runner of value animations. Its moves end without their callback when the object is destroyed.
class GameCoroutineHelper : public CoroutineHelper {
public:
    static Ref<GameCoroutineHelper> getInstance() { return CoroutineHelper::getInstance<GameCoroutineHelper>(); }

    static Vec3 getMovePosition(Vec3 start, Vec3 dest, const Curve& curve, float t);
    // To where the target is at the start. The update callback gets the curve's time.
    static Routine coMoveToTarget(Ref<Object> source, Ref<Object> target, Curve moveCurve, float moveTime, bool isLocal,
                                  bool isSetModelForward, float forwardingSpeed, FloatCallback updateCallback,
                                  Action endCallback);
    static Routine coMoveToDest(Ref<Object> moveTransform, Vec3 destPosition, float moveSpeed, Action callback = {});
    static Routine coTurnInOppositeDirection(Ref<Object> trans, float turnTime);

    // Shows the gauge, fills it and hides it again. A gauge that is destroyed meanwhile takes the callback with it.
    RoutineHandle playLoadGauge(Ref<UIGauge> gauge, float loadTime, Action callback = {});
};

} // namespace Game
