/*
 * Turns passing time into callbacks, one step a frame or a second. For most animations a Progress
 * measures the share of time that has passed, a small function turns that share into a value, and
 * coAnimate reports it. coChangePosition has a loop of its own because its end points can move.
 * Countdowns either compare with the clock or add up frame times. The functions that return
 * nothing start the routine of their co... counterpart on this component.
 */
#include "zelnor/routine/CoroutineHelper.h"

#include "zelnor/common/Callback.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(CoroutineHelper);

namespace {

using ChangeType = CoroutineHelper::ChangeType;

float frameTime(bool isUnscaled) {
    return isUnscaled ? TimeHelper::unscaledDeltaTime() : TimeHelper::deltaTime();
}

// The share of an animation's time that has passed.
class Progress {
public:
    // A speed becomes a time here: a distance of 10 at speed 5 lasts 2 seconds. A value of 0 or
    // less, or a speed over no distance, leaves the time at 0, so isRunning is false from the
    // start.
    Progress(ChangeType changeType, float distance) : m_isUnscaled(changeType.isUnscaled) {
        if (changeType.value > 0)
            m_changeTime = changeType.type == ChangeType::eType::Time ? changeType.value : distance / changeType.value;
    }

    bool isRunning() const { return m_elapsedTime < m_changeTime; }
    // Call it only while isRunning is true, which also keeps the divisor above 0. With a time of 1
    // and frames of 0.4 it gives 0.4, 0.8 and then 1 instead of 1.2.
    float advance() {
        m_elapsedTime += frameTime(m_isUnscaled);
        return std::min(m_elapsedTime / m_changeTime, 1.f);
    }

private:
    float m_changeTime = 0;
    float m_elapsedTime = 0;
    bool m_isUnscaled;
};

// The parameters are taken by value because the routine outlives the call that builds it. Time
// advances before the callback, so the first value reported is already one frame past the start.
template <class Value, class Callback, class ValueAt>
Routine coAnimate(Progress progress, ValueAt valueAt, Value last, Callback callback) {
    while (progress.isRunning()) {
        callIfSet(callback, valueAt(progress.advance()), false);
        co_await nextFrame();
    }
    callIfSet(callback, last, true);
}

template <class T>
Routine coLerp(T start, T dest, ChangeType changeType, CoroutineHelper::ValueCallback<T> callback) {
    const auto valueAt = [=](float t) { return start + (dest - start) * t; };
    return coAnimate(Progress(changeType, glm::distance(start, dest)), valueAt, dest, std::move(callback));
}

} // namespace

// The routine's first step may run inside startRoutine and call stop or startOn on this same
// object. Either raises the count: if it was 1 here and is 2 afterwards, the new handle is out of
// date and is stopped rather than stored over the newer state. The enumerator is emptied
// beforehand, so that the step can set another. It must hold a routine, or value() throws.
void CoroutineHelper::Data::startOn(Component& host) {
    const unsigned change = ++m_changeCount;
    const RoutineHandle started = host.startRoutine(std::exchange(enumerator, std::nullopt).value());
    if (change == m_changeCount)
        routine = started;
    else
        started.stop();
}

void CoroutineHelper::Data::stop() {
    // Raised first, so that a startOn still in progress sees that it has been overruled.
    ++m_changeCount;
    std::exchange(routine, {}).stop();
}

// The caller gets the Data after startRoutine has returned, so the first step cannot reach it;
// startOn is for routines that need to.
CoroutineHelper::Data CoroutineHelper::start(Routine enumerator) {
    Data data;
    data.routine = startRoutine(std::move(enumerator));
    return data;
}

void CoroutineHelper::changeValue(float start, float dest, ChangeType changeType, ValueCallback<float> callback) {
    Logx::assertTrue(callback != nullptr, "Invalid changeValue parameter, callback is null");
    startRoutine(coChangeValue(start, dest, changeType, std::move(callback)));
}

Routine CoroutineHelper::coChangeValue(float start, float dest, ChangeType changeType, ValueCallback<float> callback) {
    return coLerp(start, dest, changeType, std::move(callback));
}

Routine CoroutineHelper::coChangeValue(Vec3 start, Vec3 dest, ChangeType changeType, ValueCallback<Vec3> callback) {
    return coLerp(start, dest, changeType, std::move(callback));
}

Routine CoroutineHelper::coChangePosition(Ref<Object> start, Ref<Object> dest, ChangeType changeType,
                                          std::function<void(Vec3, float, bool)> callback) {
    if (!start || !dest)
        co_return;
    // The duration is fixed by the first distance. At speed 2 and 10 units apart it takes 5
    // seconds, even if the objects then move.
    Progress progress(changeType, glm::distance(start->position(), dest->position()));
    while (progress.isRunning()) {
        const float t = progress.advance();
        callIfSet(callback, start->position() + (dest->position() - start->position()) * t, t, false);
        co_await nextFrame();
        // Either object may have been destroyed during the wait, so check again before reading
        // positions.
        if (!start || !dest)
            co_return;
    }
    callIfSet(callback, dest->position(), 1.f, true);
}

Routine CoroutineHelper::coAnimationCurve(Curve animationCurve, ChangeType changeType, ValueCallback<float> callback) {
    const auto valueAt = [curve = std::move(animationCurve)](float t) { return curve.evaluate(t); };
    // The distance counts as 1, so a speed of 2 plays the curve in half a second.
    return coAnimate(Progress(changeType, 1), valueAt, valueAt(1), std::move(callback));
}

void CoroutineHelper::changeBigValue(BigInteger start, BigInteger dest, float changeTime, bool isUnscaled,
                                     ValueCallback<const BigInteger&> callback) {
    Logx::assertTrue(callback != nullptr, "Invalid changeValue parameter, callback is null");
    startRoutine(coChangeBigValue(std::move(start), std::move(dest), changeTime, isUnscaled, std::move(callback)));
}

Routine CoroutineHelper::coChangeBigValue(BigInteger start, BigInteger dest, float changeTime, bool isUnscaled,
                                          ValueCallback<const BigInteger&> callback) {
    const auto valueAt = [=](float t) { return MathHelper::lerp(start, dest, t); };
    // The last call passes dest itself, so rounding in lerp cannot affect the end value. The
    // callback's reference is good for the call alone.
    return coAnimate(Progress(createTimeType(changeTime, isUnscaled), 1), valueAt, dest, std::move(callback));
}

void CoroutineHelper::updateCoolTime(Ticks coolTime, bool isOnSecondWait, CoolTimeCallback<double> callback) {
    Logx::assertTrue(coolTime >= 0, "Invalid coolTime {0}", coolTime);
    // The ticks are read as the moment at which the countdown ends, not as its length.
    updateCoolTime(DateTime(coolTime), isOnSecondWait, std::move(callback));
}

void CoroutineHelper::updateCoolTime(DateTime coolTimeDate, bool isOnSecondWait, CoolTimeCallback<double> callback) {
    startRoutine(coUpdateCoolTime(coolTimeDate, isOnSecondWait, std::move(callback)));
}

Routine CoroutineHelper::coUpdateCoolTime(DateTime coolTimeDate, bool isOnSecondWait,
                                          CoolTimeCallback<double> callback) {
    const Wait wait = isOnSecondWait ? waitSeconds(1) : nextFrame();
    // The clock is read anew on each pass, so delays do not add up. With waits of a second the end
    // can be noticed late: 2.5 seconds are reported as about 2.5, 1.5 and 0.5, and done comes at
    // about 3.
    for (DateTime now = DateTime::now(); now < coolTimeDate; now = DateTime::now()) {
        callIfSet(callback, false, static_cast<double>(coolTimeDate.ticks() - now.ticks()) / ticksPerSecond);
        co_await wait;
    }
    callIfSet(callback, true, 0.0);
}

void CoroutineHelper::updateCoolTimeDt(float coolTime, CoolTimeCallback<float> callback, bool isUnscaledTime,
                                       float elapsedTime) {
    startRoutine(coUpdateCoolTimeDt(coolTime, std::move(callback), isUnscaledTime, elapsedTime));
}

Routine CoroutineHelper::coUpdateCoolTimeDt(float coolTime, CoolTimeCallback<float> callback, bool isUnscaledTime,
                                            float elapsedTime) {
    // The time left is reported before the frame is added. A cool time of 5 with 2 elapsed starts
    // at 3, and one that has already elapsed goes straight to the final call.
    while (coolTime > elapsedTime) {
        callIfSet(callback, false, coolTime - elapsedTime);
        elapsedTime += frameTime(isUnscaledTime);
        co_await nextFrame();
    }
    callIfSet(callback, true, 0.f);
}

} // namespace Zelnor
