/*
 * Shows a number and can count to a new one with a pulse. The setValue overloads ask beginCount
 * whether to count; if not, show writes the number straight away, and if so a routine calls show
 * for each step. show keeps the number as plain text in m_value, and the next count reads its
 * start from there, so it goes on from whatever an interrupted one had reached. The pulse is a
 * routine of its own and must end by restoring the scale and colour that remember took at
 * creation.
 */
#include "zelnor/ui/gauge/UIValue.h"

#include "zelnor/common/Callback.h"
#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/text/StringHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIValue);

void UIValue::ValueEffect::describe(Fields<ValueEffect>& f) {
    f("maxScale", &ValueEffect::maxScale)("speed", &ValueEffect::speed)("color", &ValueEffect::color);
    f("scaleObject", &ValueEffect::scaleObject);
}

void UIValue::ValueEffect::remember() {
    if (!scaleObject)
        return;
    oriLocalScale = scaleObject->localScale();
    graphic = scaleObject->get<UiVisual>();
    if (graphic)
        oriColor = graphic->color;
}

// Works from the remembered scale and the configured colour, not from the current ones, so
// repeated calls do not add up. At a factor of 1.1 a channel of 0.95 would pass 1 and is capped.
void UIValue::ValueEffect::apply(float factor) {
    isApplied = true;
    if (scaleObject)
        scaleObject->setLocalScale(oriLocalScale * factor);
    const auto brightened = [factor](float channel) { return std::min(channel * factor, 1.f); };
    if (graphic)
        graphic->color = {brightened(color.r), brightened(color.g), brightened(color.b), brightened(color.a)};
}

void UIValue::ValueEffect::restore() {
    // Acts just once after apply, so a scale or colour that is set between pulses is left alone.
    if (!std::exchange(isApplied, false))
        return;
    if (scaleObject)
        scaleObject->setLocalScale(oriLocalScale);
    if (graphic)
        graphic->color = oriColor;
}

void UIValue::describe(Fields<UIValue>& f) {
    f("m_valueType", &UIValue::m_valueType)("m_icon", &UIValue::m_icon)("m_valueText", &UIValue::m_valueText);
    f("m_textAnimationTime", &UIValue::m_textAnimationTime)("m_valueEffect", &UIValue::m_valueEffect);
    f("m_isShowOriginalBigIntValue", &UIValue::m_isShowOriginalBigIntValue);
}

void UIValue::onDisabled() {
    // Or a pulse that is cut short would stay.
    m_valueEffect.restore();
}

template <class Number>
void UIValue::show(Number value, bool isDigit) {
    // Kept without grouping, because toLong and its siblings parse it; the separators go to the
    // label alone.
    m_value = toText(value);
    setValueText(isDigit ? toText(value, "N0") : m_value);
}

void UIValue::show(const BigMoney& value) {
    m_value = value.value().toString();
    setValueText(m_isShowOriginalBigIntValue ? value.value().toString("N0") : value.toString());
}

bool UIValue::beginCount(bool isAnimation) {
    // Even a value shown at once must end the last count, whose next step would overwrite it.
    stopChangeValue();
    if (!isAnimation || !object().isActive())
        return false;
    startValueEffect();
    return true;
}

template <class Number>
void UIValue::count(Number from, Number to, bool isDigit, Callback<Number> callback) {
    // The share is animated, not the number: a float cannot hold a large one.
    const auto step = [=, this](float t, bool isDone) {
        // From 100 to 250 at a share of 0.5 this is 175. Fractions are cut, so a float also counts
        // in whole numbers until the last step gives the exact value.
        const long double between = from + (static_cast<long double>(to) - from) * t;
        const Number shown = isDone ? to : static_cast<Number>(std::trunc(between));
        show(shown, isDigit);
        callIfSet(callback, shown);
    };
    const auto time = CoroutineHelper::createTimeType(from == to ? 0 : m_textAnimationTime, true);
    m_coChangeValue = startRoutine(CoroutineHelper::coChangeValue(0.f, 1.f, time, step));
}

void UIValue::setValue(const std::string& value, bool isDigit, bool isAnimation,
                       Callback<const std::string&> animationCallback) {
    const auto report = [animationCallback](const auto& shown) { callIfSet(animationCallback, toText(shown)); };
    switch (m_valueType) {
    case eValue::Int: return setValue(StringHelper::toInt32(value), isDigit, isAnimation, report);
    case eValue::Float: return setValue(StringHelper::toSingle(value), isDigit, isAnimation, report);
    // isDigit has no part here, as m_isShowOriginalBigIntValue picks the format.
    case eValue::BigInteger: return setValue(BigMoney(StringHelper::toBigInt(value)), isAnimation, report);
    }
}

void UIValue::setValue(std::int64_t value, bool isDigit, bool isAnimation, Callback<std::int64_t> callback) {
    if (beginCount(isAnimation))
        count(toLong(), value, isDigit, std::move(callback));
    else
        show(value, isDigit);
}

void UIValue::setValue(float value, bool isDigit, bool isAnimation, Callback<float> callback) {
    if (beginCount(isAnimation))
        count(toFloat(), value, isDigit, std::move(callback));
    else
        show(value, isDigit);
}

void UIValue::setValue(const BigMoney& value, bool isAnimation, Callback<const BigMoney&> callback) {
    if (!beginCount(isAnimation))
        return show(value);
    const auto step = [this, callback](const BigInteger& number, bool) {
        const BigMoney shown(number);
        show(shown);
        callIfSet(callback, shown);
    };
    m_coChangeValue =
        startRoutine(CoroutineHelper::coChangeBigValue(toBigInteger(), value.value(), m_textAnimationTime, true, step));
}

void UIValue::startValueEffect() {
    // Two pulses at once would write the same scale and colour in turn.
    m_valueEffect.coScaleEffect.stop();
    if (!object().isActive())
        return;
    m_valueEffect.coScaleEffect = startRoutine(CoroutineHelper::coPingPongValue(
        this, 1, m_valueEffect.maxScale, CoroutineHelper::createSpeedType(m_valueEffect.speed, true), false,
        [this](float factor, bool) { m_valueEffect.apply(factor); }, [this] { m_valueEffect.restore(); }));
}

// When the label itself is what pulses, the remembered colour follows, or the end of the pulse
// would bring the old one back.
void UIValue::setValueColor(Color color) {
    m_valueText.setColor(color);
    // Any other graphic may be in the middle of a pulse, whose colour must not be kept.
    if (m_valueEffect.graphic.get() == m_valueText.label.get())
        m_valueEffect.oriColor = color;
}

void UIValue::setIcon(Asset<Sprite> sprite) {
    if (m_icon)
        m_icon->sprite = std::move(sprite);
}

// Reads m_value and not the label, whose text may be grouped, shortened or decorated by a
// subclass.
int UIValue::toInt() const {
    return StringHelper::toInt32(m_value);
}

std::int64_t UIValue::toLong() const {
    return StringHelper::toInt64(m_value);
}

float UIValue::toFloat() const {
    return StringHelper::toSingle(m_value);
}

BigInteger UIValue::toBigInteger() const {
    return StringHelper::toBigInt(m_value);
}

} // namespace Zelnor
