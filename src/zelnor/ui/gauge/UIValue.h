#pragma once

#include "engine/ui/Image.h"
#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/text/TextSelector.h"
#include "zelnor/value/BigMoney.h"

namespace Zelnor {

// A number with an icon. Animated, it counts to a new value in real time and gives a short pulse.
class UIValue : public UIComponent {
public:
    NESTED_ENUM(eValue, Int, Float, BigInteger);
    // Gets each number of a count. A value that is set at once is not reported.
    template <class T>
    using Callback = std::function<void(T)>;

    struct ValueEffect {
        static void describe(Fields<ValueEffect>& f);

        void remember();
        void apply(float factor);
        void restore();

        float maxScale = 1.1f;
        float speed = 10;
        Color color;
        // What pulses; may be null.
        Ref<Object> scaleObject;
        Vec3 oriLocalScale{1};
        Ref<UiVisual> graphic;
        Color oriColor;
        RoutineHandle coScaleEffect;
        bool isApplied = false;
    };

    static void describe(Fields<UIValue>& f);

    // An override of either calls this one.
    void onCreated() override { m_valueEffect.remember(); }
    void onDisabled() override;

    // `isDigit` groups the thousands. A text is read as the widget's value type.
    virtual void setValue(const std::string& value, bool isDigit, bool isAnimation,
                          Callback<const std::string&> animationCallback = {});
    void setValue(std::int64_t value, bool isDigit, bool isAnimation, Callback<std::int64_t> callback = {});
    void setValue(int value, bool isDigit, bool isAnimation, Callback<std::int64_t> callback = {}) {
        setValue(std::int64_t{value}, isDigit, isAnimation, std::move(callback));
    }
    void setValue(float value, bool isDigit, bool isAnimation, Callback<float> callback = {});
    void setValue(const BigMoney& value, bool isAnimation, Callback<const BigMoney&> callback = {});
    // For a subclass to decorate.
    virtual void setValueText(const std::string& text) { m_valueText.setText(text); }
    void stopChangeValue() { m_coChangeValue.stop(); }
    void startValueEffect();

    void setValueType(eValue valueType) { m_valueType = valueType; }
    void setValueColor(Color color);
    Ref<Image> icon() const { return m_icon; }
    void setIcon(Asset<Sprite> sprite);

    // The number that is shown; 0 before the first.
    int toInt() const;
    std::int64_t toLong() const;
    float toFloat() const;
    BigInteger toBigInteger() const;
    BigMoney toBigMoney() const { return BigMoney(toBigInteger()); }

    float getTextAnimationSpeed(double cur, double last) const {
        return static_cast<float>(std::abs(last - cur)) / m_textAnimationTime;
    }
    float getTextAnimationSpeed(const BigMoney&, const BigMoney&) const { return m_textAnimationTime; }

protected:
    eValue m_valueType = eValue::Int;
    Ref<Image> m_icon;
    TextSelector m_valueText;
    float m_textAnimationTime = 0.3f;
    ValueEffect m_valueEffect;
    bool m_isShowOriginalBigIntValue = false;

private:
    // Stops the last count. False when the new value is to be shown at once.
    bool beginCount(bool isAnimation);
    template <class Number>
    void count(Number from, Number to, bool isDigit, Callback<Number> callback);
    template <class Number>
    void show(Number value, bool isDigit);
    void show(const BigMoney& value);

    std::string m_value = "0";
    RoutineHandle m_coChangeValue;
};

} // namespace Zelnor
