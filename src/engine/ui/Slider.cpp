/*
 * Turns a pointer's place on a track into a number and shows that number by moving anchors.
 * Presses and drags reach follow, which hands a value to setValue; that one limits and stores it,
 * redraws, and only then notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/UiRect.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::describe(Fields<Slider>& f) {
    f("fill", &Slider::fill)("knob", &Slider::knob)("min", &Slider::min)("max", &Slider::max);
    f("isWhole", &Slider::isWhole)("value", &Slider::m_value)("onChange", &Slider::onChange);
}

float Slider::limited(float value) const {
    // Rounding comes before limiting, so a fractional bound still holds: with max 2.5, a whole 2.6
    // rounds to 3 and ends as 2.5.
    return std::max(min, std::min(isWhole ? std::round(value) : value, max));
}

void Slider::setValue(float value) {
    const float before = this->value();
    setValueSilently(value);
    if (m_value == before)
        return;
    onChange(m_value);
    changed.emit(m_value);
}

void Slider::setValueSilently(float value) {
    m_value = limited(value);
    show();
}

void Slider::follow(const PointerEvent& event) {
    const Object& track = knob ? *knob->parent() : fill ? *fill->parent() : object();
    const Rect bounds = track.rect().bounds();
    // A width of zero would divide by zero. Points outside the track extrapolate and are limited
    // in setValue.
    if (const auto point = event.toLocal(track, event.position); point && bounds.size().x > 0 && acceptsInput())
        setValue(glm::mix(min, max, (point->x - bounds.min.x) / bounds.size().x));
}

void Slider::show() const {
    if (fill)
        fill->rect().setAnchors(fill->rect().anchorMin(), {fraction(), fill->rect().anchorMax().y});
    if (knob)
        knob->rect().setAnchors({fraction(), knob->rect().anchorMin().y}, {fraction(), knob->rect().anchorMax().y});
}

} // namespace Engine
