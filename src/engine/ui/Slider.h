#pragma once

#include "engine/scene/Handler.h"
#include "engine/ui/Control.h"

namespace Engine {

// A value chosen by pressing or dragging along a horizontal track: the rect of the knob's parent, else the fill's.
class Slider : public Control, public DragListener {
public:
    static void describe(Fields<Slider>& f);

    float value() const { return limited(m_value); }
    // Notifies when the value changes.
    void setValue(float value);
    void setValueSilently(float value);
    // From 0 at `min` to 1 at `max`.
    float fraction() const { return max > min ? (value() - min) / (max - min) : 0; }

    // It moves the right anchor of `fill` and both of `knob`.
    Ref<Object> fill;
    Ref<Object> knob;
    float min = 0;
    float max = 1;
    bool isWhole = false;
    Handler onChange;
    Signal<float> changed;

private:
    void onEnabled() override { show(); }
    void onLateFrame() override { show(); }
    void onPointerDown(const PointerEvent& event) override { follow(event); }
    bool takesDrag(const PointerEvent&) const override { return acceptsInput(); }
    void onDragMove(const PointerEvent& event) override { follow(event); }

    float limited(float value) const;
    void follow(const PointerEvent& event);
    void show() const;

    float m_value = 0;
};

} // namespace Engine
