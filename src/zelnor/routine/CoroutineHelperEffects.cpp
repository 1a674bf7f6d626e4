#include "engine/render/SpriteRenderer.h"
#include "engine/render/world/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "zelnor/common/Callback.h"
#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

namespace {

using Action = CoroutineHelper::Action;
using ChangeType = CoroutineHelper::ChangeType;

Routine coOnRunner(Routine routine) {
    const RoutineHandle started = CoroutineHelper::instance()->startRoutine(std::move(routine));
    co_await started;
}

Routine coFade(FadeTarget target, float from, float to, ChangeType changeType, Action callback) {
    const auto step = [target](float alpha, bool) { target.setAlpha(alpha); };
    if (!target.isEmptyList())
        co_await coOnRunner(CoroutineHelper::coChangeValue(from, to, changeType, step));
    callIfSet(callback);
}

// Reports the share of `duration` that has passed in each frame until that is 1.
Routine coTimer(float duration, float (*frameTime)(), CoroutineHelper::FloatCallback callback) {
    for (float elapsedTime = 0; elapsedTime < duration;) {
        elapsedTime = std::min(elapsedTime + frameTime(), duration);
        callIfSet(callback, elapsedTime / duration);
        co_await nextFrame();
    }
}

Routine coParticleFade(CoroutineHelper::Particles particleSystems, float from, float to, float time, Action callback) {
    const auto step = [&](float t) { CoroutineHelper::setParticleStartColor(particleSystems, from + (to - from) * t); };
    co_await coTimer(time, TimeHelper::deltaTime, step);
    callIfSet(callback);
}

} // namespace

void CoroutineHelper::fadeIn(FadeTarget target, ChangeType changeType, Action callback) {
    startRoutine(coFadeIn(std::move(target), changeType, std::move(callback)));
}

void CoroutineHelper::fadeOut(FadeTarget target, ChangeType changeType, Action callback) {
    startRoutine(coFadeOut(std::move(target), changeType, std::move(callback)));
}

void CoroutineHelper::fadeIn(ChangeType changeType, ValueCallback<float> callback) {
    startRoutine(coFadeIn(changeType, std::move(callback)));
}

void CoroutineHelper::fadeOut(ChangeType changeType, ValueCallback<float> callback) {
    startRoutine(coFadeOut(changeType, std::move(callback)));
}

Routine CoroutineHelper::coFadeIn(FadeTarget target, ChangeType changeType, Action callback) {
    return coFade(std::move(target), 1, 0, changeType, std::move(callback));
}

Routine CoroutineHelper::coFadeOut(FadeTarget target, ChangeType changeType, Action callback) {
    return coFade(std::move(target), 0, 1, changeType, std::move(callback));
}

Routine CoroutineHelper::coFadeIn(ChangeType changeType, ValueCallback<float> callback) {
    return coOnRunner(coChangeValue(1.f, 0.f, changeType, std::move(callback)));
}

Routine CoroutineHelper::coFadeOut(ChangeType changeType, ValueCallback<float> callback) {
    return coOnRunner(coChangeValue(0.f, 1.f, changeType, std::move(callback)));
}

void CoroutineHelper::fadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Action callback) {
    startRoutine(coFadeInToOut(image, changeType, waitTime, std::move(callback)));
}

void CoroutineHelper::fadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Action callback) {
    startRoutine(coFadeInToOut(spriteRenderer, changeType, std::move(callback)));
}

void CoroutineHelper::fadeInToOut(ChangeType changeType, float waitTime, ValueCallback<float> callback) {
    startRoutine(coFadeInToOut(changeType, waitTime, std::move(callback)));
}

Routine CoroutineHelper::coFadeInToOut(Ref<Image> image, ChangeType changeType, float waitTime, Action callback) {
    co_await coFadeOut(image, changeType);
    if (waitTime > 0)
        co_await waitSeconds(waitTime);
    co_await coFadeIn(image, changeType);
    if (image)
        callIfSet(callback);
}

Routine CoroutineHelper::coFadeInToOut(Ref<SpriteRenderer> spriteRenderer, ChangeType changeType, Action callback) {
    co_await coFadeOut(spriteRenderer, changeType);
    co_await coFadeIn(spriteRenderer, changeType, callback);
}

Routine CoroutineHelper::coFadeInToOut(ChangeType changeType, float waitTime, ValueCallback<float> callback) {
    const auto step = [callback](float alpha, bool) { callIfSet(callback, alpha, false); };
    co_await coFadeOut(changeType, step);
    if (waitTime > 0)
        co_await waitSeconds(waitTime);
    co_await coFadeIn(changeType, step);
    callIfSet(callback, 0.f, true);
}

void CoroutineHelper::setParticleStartColor(const Particles& particleSystems, float alpha) {
    for (const Ref<ParticleEmitter>& particles : particleSystems)
        if (particles)
            particles->startColor.min.a = particles->startColor.max.a = alpha;
}

Routine CoroutineHelper::coParticleFadeIn(Particles particleSystems, float fadeInTime, Action callback) {
    return coParticleFade(std::move(particleSystems), 1, 0, fadeInTime, std::move(callback));
}

Routine CoroutineHelper::coParticleFadeOut(Particles particleSystems, float fadeOutTime, Action callback) {
    return coParticleFade(std::move(particleSystems), 0, 1, fadeOutTime, std::move(callback));
}

void CoroutineHelper::pingPongValue(float curValue, float maxValue, ChangeType changeType, bool isLoop,
                                    ValueCallback<float> updateCallback, Action endCallback) {
    Logx::assertTrue(updateCallback != nullptr, "Invalid pingPongValue parameter, updateCallback is null");
    startRoutine(coPingPongValue(this, curValue, maxValue, changeType, isLoop, std::move(updateCallback),
                                 std::move(endCallback)));
}

Routine CoroutineHelper::coPingPongValue(Ref<Component> owner, float curValue, float maxValue, ChangeType changeType,
                                         bool isLoop, ValueCallback<float> updateCallback, Action endCallback) {
    const auto isWanted = [owner] { return owner && owner->object().isActive(); };
    const auto step = [&](float value, bool isDone) {
        if (isWanted())
            callIfSet(updateCallback, value, isDone);
    };
    // Ends at the co_return below, which clang-tidy 14 does not take for a way out.
    do { // NOLINT(bugprone-infinite-loop)
        const auto firstFrame = service<Clock>().frame();
        co_await coChangeValue(curValue, maxValue, changeType, step);
        co_await coChangeValue(maxValue, curValue, changeType, step);
        if (!isWanted())
            co_return;
        callIfSet(endCallback);
        // A loop of instant legs would never let the frame end.
        if (isLoop && service<Clock>().frame() == firstFrame)
            co_await nextFrame();
    } while (isLoop);
}

Routine CoroutineHelper::coRattling(fMinMax startAngleRange, fMinMax destAngleRange, float t, int count, float delay,
                                    FloatCallback callback) {
    float startAngle = startAngleRange.value();
    float destAngle = destAngleRange.value();
    for (int i = 0; i < count; ++i) {
        co_await coOnRunner(coRattling(startAngle, destAngle, t, callback));
        std::swap(startAngleRange, destAngleRange);
        startAngle = std::exchange(destAngle, destAngleRange.value());
    }
    if (delay > 0)
        co_await waitSeconds(delay);
}

Routine CoroutineHelper::coRattling(float startAngle, float destAngle, float t, FloatCallback callback) {
    return coTimer(t, TimeHelper::deltaTime,
                   [=](float progress) { callIfSet(callback, startAngle + (destAngle - startAngle) * progress); });
}

Routine CoroutineHelper::coUpdateTime(float updateTime, FloatCallback callback) {
    return coTimer(updateTime, TimeHelper::smoothDeltaTime, std::move(callback));
}

Routine CoroutineHelper::coUpdateUnscaledTime(float updateTime, FloatCallback callback) {
    return coTimer(updateTime, TimeHelper::unscaledDeltaTime, std::move(callback));
}

} // namespace Zelnor
