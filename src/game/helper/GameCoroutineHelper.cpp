/*
 * Animates objects and gauges over several frames with coroutines. The two moves step their object
 * themselves, one by time along a curve and the other by speed, while the turn and the gauge hand
 * a setter to coChangeValue(). The routines take their arguments by value, because they go on
 * after the caller has returned.
 */
#include "game/helper/GameCoroutineHelper.h"

#include "zelnor/common/Callback.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/gauge/UIGauge.h"

namespace Game {

REGISTER_COMPONENT(GameCoroutineHelper);

Vec3 GameCoroutineHelper::getMovePosition(Vec3 start, Vec3 dest, const Curve& curve, float t) {
    // The curve gives the share of the way, so 0.25 from x 2 to x 10 is x 4; values outside 0 to 1
    // are held at the ends.
    return start + (dest - start) * std::clamp(curve.evaluate(t), 0.f, 1.f);
}

Routine GameCoroutineHelper::coMoveToTarget(Ref<Object> source, Ref<Object> target, Curve moveCurve, float moveTime,
                                            bool isLocal, bool isSetModelForward, float forwardingSpeed,
                                            FloatCallback updateCallback, Action endCallback) {
    if (!source || !target)
        co_return;
    const Vec3 from = isLocal ? source->localPosition() : source->position();
    const Vec3 to = isLocal ? target->localPosition() : target->position();
    for (float elapsed = 0; elapsed < moveTime;) {
        const float dt = TimeHelper::deltaTime();
        elapsed += dt;
        // Stretches the curve over moveTime: with an endTime of 2 and a moveTime of 4, 1 second in
        // reads the curve at 0.5.
        const float curveTime = moveCurve.endTime() * std::min(elapsed / moveTime, 1.f);
        const Vec3 position = getMovePosition(from, to, moveCurve, curveTime);
        isLocal ? source->setLocalPosition(position) : source->setPosition(position);
        if (isSetModelForward) {
            const float share = std::clamp(dt * forwardingSpeed, 0.f, 1.f);
            source->setRotation(lookRotation(glm::mix(source->forward(), normalized(to - from), share)));
        }
        callIfSet(updateCallback, curveTime);
        co_await nextFrame();
        if (!source)
            co_return;
    }
    callIfSet(endCallback);
}

Routine GameCoroutineHelper::coMoveToDest(Ref<Object> moveTransform, Vec3 destPosition, float moveSpeed,
                                          Action callback) {
    const Vec3 way = moveTransform ? destPosition - moveTransform->position() : Vec3(0);
    for (float covered = 0; moveTransform;) {
        const float step = moveSpeed * TimeHelper::deltaTime();
        covered += step;
        // Absorbs the overshoot: on a way of 1 with steps of 0.4, the third frame reaches 1.2 and
        // puts the object exactly on the destination.
        if (glm::length(way) <= covered) {
            moveTransform->setPosition(destPosition);
            callIfSet(callback);
            co_return;
        }
        moveTransform->setPosition(moveTransform->position() + normalized(way) * step);
        co_await nextFrame();
    }
}

Routine GameCoroutineHelper::coTurnInOppositeDirection(Ref<Object> trans, float turnTime) {
    if (!trans)
        co_return;
    const Vec3 angles = trans->eulerAngles();
    const auto turn = boundTo(trans.get(), [trans](Vec3 value, bool) { trans->setEulerAngles(value); });
    const RoutineHandle turning =
        instance()->startRoutine(coChangeValue(angles, angles - Vec3(0, 180, 0), createTimeType(turnTime), turn));
    co_await turning;
}

RoutineHandle GameCoroutineHelper::playLoadGauge(Ref<UIGauge> gauge, float loadTime, Action callback) {
    gauge->object().setActive(true);
    gauge->setValue(0, 1);
    const auto fill = boundTo(gauge.get(), [gauge, callback](float value, bool isDone) {
        gauge->setValue(value);
        if (!isDone)
            return;
        // Hidden first, so that a callback that shows the gauge again is not undone.
        gauge->object().setActive(false);
        callIfSet(callback);
    });
    return startRoutine(coChangeValue(0.f, 1.f, createTimeType(loadTime), fill));
}

} // namespace Game
