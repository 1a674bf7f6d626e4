#pragma once

#include "engine/animation/Curve.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/routine/FadeTarget.h"
#include "zelnor/time/DateTime.h"
#include "zelnor/value/BigInteger.h"
#include "zelnor/value/Ranges.h"

namespace Engine {
class Image;
class ParticleEmitter;
class SpriteRenderer;
} // namespace Engine

namespace Zelnor {

// Runs value animations until they end or the scene changes. A co... function only builds its routine, for any
// component to start or await; the others start it here. What runs here outlives its caller, so wrap its callbacks in
// boundTo. Any callback may be empty.
class CoroutineHelper : public ComponentSingleton<CoroutineHelper> {
public:
    using Action = std::function<void()>;
    // Gets every value with false, the destination included, and a frame later the destination with true.
    template <class T>
    using ValueCallback = std::function<void(T value, bool isDone)>;
    template <class T>
    using CoolTimeCallback = std::function<void(bool isDone, T secondsLeft)>;
    using FloatCallback = std::function<void(float)>;
    using Particles = std::vector<Ref<ParticleEmitter>>;

    // How long an animation lasts. With a value that is not above 0 it finishes at once.
    struct ChangeType {
        NESTED_ENUM(eType, Time, Speed);

        ChangeType() = default;
        ChangeType(eType type, float value, bool isUnscaled) : type(type), value(value), isUnscaled(isUnscaled) {}
        static ChangeType timeType(float value, bool isUnscaled = false) { return {eType::Time, value, isUnscaled}; }
        static ChangeType speedType(float value, bool isUnscaled = false) { return {eType::Speed, value, isUnscaled}; }

        eType type = eType::Time;
        // Seconds, or units a second.
        float value = 0;
        bool isUnscaled = false;
    };

    // Keeps one started routine. Unlike a bare handle, it lets even the routine's first step stop or replace it.
    class Data {
    public:
        // Starts the enumerator, which is used up, on `host`.
        void startOn(Component& host);
        void stop();

        // Null for the runner.
        Ref<Component> owner;
        std::optional<Routine> enumerator;
        RoutineHandle routine;

    private:
        unsigned m_changeCount = 0;
    };

    static ChangeType createTimeType(float value, bool isUnscaled = false) {
        return ChangeType::timeType(value, isUnscaled);
    }
    static ChangeType createSpeedType(float value, bool isUnscaled = false) {
        return ChangeType::speedType(value, isUnscaled);
    }

    virtual void Dispose() { stopAllRoutines(); }

    void start(Data& data) { data.startOn(*this); }
    Data start(Routine enumerator);
    void stop(Data& data) { data.stop(); }

    // Values.

    void changeValue(float start, float dest, ChangeType changeType, ValueCallback<float> callback);
    static Routine coChangeValue(float start, float dest, ChangeType changeType, ValueCallback<float> callback);
    static Routine coChangeValue(Vec3 start, Vec3 dest, ChangeType changeType, ValueCallback<Vec3> callback);
    // Follows both objects as they move, and ends without a last call when either is destroyed.
    static Routine coChangePosition(Ref<Object> start, Ref<Object> dest, ChangeType changeType,
                                    std::function<void(Vec3 position, float t, bool isDone)> callback);
    static Routine coAnimationCurve(Curve animationCurve, ChangeType changeType, ValueCallback<float> callback);
    void changeBigValue(BigInteger start, BigInteger dest, float changeTime, bool isUnscaled,
                        ValueCallback<const BigInteger&> callback);
    static Routine coChangeBigValue(BigInteger start, BigInteger dest, float changeTime, bool isUnscaled,
                                    ValueCallback<const BigInteger&> callback);

    // Fades. "In" runs the alpha from 1 to 0 and "out" from 0 to 1. The alpha is always animated on the runner, so it
    // reaches its end even when the fade's own routine is stopped.

    void fadeIn(FadeTarget target, ChangeType changeType, Action callback = {});
    void fadeOut(FadeTarget target, ChangeType changeType, Action callback = {});
    void fadeIn(ChangeType changeType, ValueCallback<float> callback);
    void fadeOut(ChangeType changeType, ValueCallback<float> callback);
    static Routine coFadeIn(FadeTarget target, ChangeType changeType, Action callback = {});
    static Routine coFadeOut(FadeTarget target, ChangeType changeType, Action callback = {});
    static Routine coFadeIn(ChangeType changeType, ValueCallback<float> callback);
    static Routine coFadeOut(ChangeType changeType, ValueCallback<float> callback);

    // Appears, waits and disappears.
    void fadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Action callback = {});
    void fadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Action callback = {});
    void fadeInToOut(ChangeType changeType, float waitTime, ValueCallback<float> callback);
    static Routine coFadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Action callback = {});
    static Routine coFadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Action callback = {});
    static Routine coFadeInToOut(ChangeType changeType, float waitTime, ValueCallback<float> callback);

    static void setParticleStartColor(const Particles& particleSystems, float alpha);
    static Routine coParticleFadeIn(Particles particleSystems, float fadeInTime, Action callback = {});
    static Routine coParticleFadeOut(Particles particleSystems, float fadeOutTime, Action callback = {});

    // Swings.

    void pingPongValue(float curValue, float maxValue, ChangeType changeType, bool isLoop,
                       ValueCallback<float> updateCallback, Action endCallback = {});
    // Calls nothing more once the owner is destroyed or inactive.
    static Routine coPingPongValue(Ref<Component> owner, float curValue, float maxValue, ChangeType changeType,
                                   bool isLoop, ValueCallback<float> updateCallback, Action endCallback = {});
    // `count` swings of `t` seconds, to a random angle of each range in turn.
    static Routine coRattling(fMinMax startAngleRange, fMinMax destAngleRange, float t, int count, float delay,
                              FloatCallback callback);
    static Routine coRattling(float startAngle, float destAngle, float t, FloatCallback callback);

    // Countdowns and timers.

    void updateCoolTime(Ticks coolTime, bool isOnSecondWait, CoolTimeCallback<double> callback);
    void updateCoolTime(DateTime coolTimeDate, bool isOnSecondWait, CoolTimeCallback<double> callback);
    static Routine coUpdateCoolTime(DateTime coolTimeDate, bool isOnSecondWait, CoolTimeCallback<double> callback);
    void updateCoolTimeDt(float coolTime, CoolTimeCallback<float> callback, bool isUnscaledTime = false,
                          float elapsedTime = 0);
    static Routine coUpdateCoolTimeDt(float coolTime, CoolTimeCallback<float> callback, bool isUnscaledTime = false,
                                      float elapsedTime = 0);
    // These report their progress, up to 1.
    static Routine coUpdateTime(float updateTime, FloatCallback callback);
    static Routine coUpdateUnscaledTime(float updateTime, FloatCallback callback);
};

} // namespace Zelnor
