/*
 * Runs a loading screen as one alpha fade each way: start() covers the scene and then calls back,
 * end() uncovers it and then destroys the screen. Both go through fade(), which either runs a
 * routine or jumps straight to the target.
 */
#include "zelnor/scene/UISceneLoaderFade.h"

#include "zelnor/routine/CoroutineHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UISceneLoaderFade);

void UISceneLoaderFade::FadeInOut::describe(Fields<FadeInOut>& f) {
    f("speed", &FadeInOut::speed)("isInverse", &FadeInOut::isInverse)("isImmediately", &FadeInOut::isImmediately);
}

void UISceneLoaderFade::describe(Fields<UISceneLoaderFade>& f) {
    f("m_canvasGroup", &UISceneLoaderFade::m_canvasGroup);
    f("m_fadeIn", &UISceneLoaderFade::m_fadeIn)("m_fadeOut", &UISceneLoaderFade::m_fadeOut);
}

void UISceneLoaderFade::start(std::function<void()> callback) {
    Logx::assertTrue(callback != nullptr, "Invalid fadeOut parameter, callback is null");
    setProgress(0);
    setTitle("");
    fade(m_fadeOut, 1, std::move(callback));
}

void UISceneLoaderFade::end() {
    fade(m_fadeIn, 0, [this] { destroy(); });
}

void UISceneLoaderFade::fade(const FadeInOut& how, float alpha, std::function<void()> callback) {
    // Covering asks for alpha 1; with isInverse the target becomes 0 and the fade runs from 1 down
    // to it.
    const float target = how.isInverse ? 1 - alpha : alpha;
    const auto step = [this, callback](float value, bool isDone) {
        if (m_canvasGroup)
            m_canvasGroup->alpha = value;
        if (isDone)
            callIfSet(callback);
    };
    // An immediate fade calls back before fade() returns, so end() then destroys the screen inside
    // the call.
    if (how.isImmediately)
        step(target, true);
    else
        startRoutine(
            CoroutineHelper::coChangeValue(1 - target, target, CoroutineHelper::createSpeedType(how.speed), step));
}

} // namespace Zelnor
