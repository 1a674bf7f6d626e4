/*
 * Turns a value and a maximum into a fill for the bar and a text for the label. Each new value,
 * animated or not, goes through setValue, which stores it first because valueText reads it. An
 * animation calls setValue at each step, so when one is replaced, the next goes on from the number
 * last shown.
 */
#include "zelnor/ui/gauge/UIGauge.h"

#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIGauge);

void UIGauge::describe(Fields<UIGauge>& f) {
    f("m_animationTime", &UIGauge::m_animationTime)("m_bg", &UIGauge::m_bg)("m_bar", &UIGauge::m_bar);
    f("m_value", &UIGauge::m_value)("m_valueDisplay", &UIGauge::m_valueDisplay)("m_isInverse", &UIGauge::m_isInverse);
}

void UIGauge::setMaxValue(float maxValue) {
    Logx::assertTrue(maxValue >= 0, "Invalid max value {0}", maxValue);
    m_maxValue = maxValue;
}

void UIGauge::setValue(float value) {
    Logx::assertTrue(value >= 0, "Invalid value {0}", value);
    m_curValue = value;
    const float fill = m_isInverse ? 1 - calcFillAmount(value) : calcFillAmount(value);
    if (m_bar)
        m_bar->setFillAmount(fill);
    if (m_value.label)
        m_value.setText(valueText(fill));
}

void UIGauge::setValue(float value, float maxValue) {
    // The maximum goes first, because the fill and the text are worked out from it.
    setMaxValue(maxValue);
    setValue(value);
}

std::string UIGauge::valueText(float fill) const {
    using MathHelper::truncateToInt;
    if (m_customValueFunc)
        return m_customValueFunc(fill, m_curValue, m_maxValue);
    if (m_valueDisplay == eValueDisplay::CurrentMax)
        return formatText("{0}/{1}", truncateToInt(m_curValue), truncateToInt(m_maxValue));
    // Uses the fill as drawn, so 25 of 100 reads 75% on an inverse gauge. Truncation makes 999 of
    // 1000 read 99%.
    return formatText("{0}%", truncateToInt(fill * 100));
}

void UIGauge::setAnimation(float value, UICallback doneCallback, std::function<void(float)> updateCallback) {
    stopAllRoutines();
    if (!object().isActive()) {
        // A hidden object gets the end value and the done callback at once, without a call of
        // updateCallback.
        setValue(value);
        return callIfSet(doneCallback);
    }
    const auto step = [=, this](float shown, bool isDone) {
        setValue(shown);
        callIfSet(updateCallback, shown);
        if (isDone)
            callIfSet(doneCallback);
    };
    const auto time = CoroutineHelper::createTimeType(calcAnimationTime(value));
    startRoutine(CoroutineHelper::coChangeValue(m_curValue, value, time, step));
}

float UIGauge::calcAnimationTime(float value, float time) const {
    // Going from 80 to 20 of 100 with a time of 1 gives 0.6.
    return m_maxValue > 0 ? std::abs(m_curValue - value) / m_maxValue * time : 0;
}

void UIGauge::setBarSprite(Asset<Sprite> sprite) {
    if (m_bar)
        m_bar->setSprite(std::move(sprite));
}

void UIGauge::setActive(bool isActive) {
    setAllActive({m_bg, m_bar ? &m_bar->object() : nullptr, m_value.gameObject()}, isActive);
}

} // namespace Zelnor
