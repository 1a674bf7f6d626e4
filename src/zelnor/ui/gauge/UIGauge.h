#pragma once

#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/gauge/UIGaugeImage.h"
#include "zelnor/ui/text/TextSelector.h"

namespace Zelnor {

// A bar and a label that show a value against a maximum.
class UIGauge : public Component {
public:
    NESTED_ENUM(eValueDisplay, Percentage, CurrentMax);
    using ValueFunc = std::function<std::string(float fill, float current, float maximum)>;

    static void describe(Fields<UIGauge>& f);

    // A full bar.
    virtual void initialize(float maxValue) { setValue(maxValue, maxValue); }
    void setMaxValue(float maxValue);
    void setValue(float value);
    void setValue(float value, float maxValue);
    // Takes game time in proportion to the change, and none while it is hidden.
    void setAnimation(float value, UICallback doneCallback = {}, std::function<void(float)> updateCallback = {});

    float curValue() const { return m_curValue; }
    float maxValue() const { return m_maxValue; }
    bool isFull() const { return m_curValue >= m_maxValue; }
    Ref<UIGaugeImage> bar() const { return m_bar; }
    float fillAmount() const { return m_bar ? m_bar->fillAmount() : 0; }
    // Of a change across the whole range.
    float animationTime() const { return m_animationTime; }
    void setAnimationTime(float time) { m_animationTime = time; }

    float calcFillAmount(float value) const { return m_maxValue > 0 ? std::min(value / m_maxValue, 1.f) : 0; }
    float calcAnimationTime(float value) const { return calcAnimationTime(value, m_animationTime); }
    float calcAnimationTime(float value, float time) const;

    // Replaces the label's text.
    void setCustomValueFunc(ValueFunc function) { m_customValueFunc = std::move(function); }
    void setBarSprite(Asset<Sprite> sprite);
    // Its parts, not its own object.
    void setActive(bool isActive);

private:
    std::string valueText(float fill) const;

    float m_animationTime = 1;
    Ref<Object> m_bg;
    Ref<UIGaugeImage> m_bar;
    TextSelector m_value;
    eValueDisplay m_valueDisplay = eValueDisplay::Percentage;
    bool m_isInverse = false;
    float m_curValue = 0;
    float m_maxValue = 1;
    ValueFunc m_customValueFunc;
};

} // namespace Zelnor
