#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

struct Touch;

// Turns the frame's touches and wheel into the events of Pointer.h: service<UiEvents>().
class UiEvents {
public:
    // In pixels of a screen of the reference height.
    static constexpr float dragThreshold = 10;

    void dispatch();
    // Whether a pointer that went down on the object's listeners is still held over them.
    bool isPressed(const Object& object) const;

private:
    // The listeners of one object.
    struct Target {
        Ref<Object> object;
        std::vector<Ref<Component>> listeners;
    };
    // A touch that began on the UI.
    struct Gesture {
        PointerEvent event;
        Target pressed;
        Target dragged;
        bool isOver = true;
        bool hasPassedThreshold = false;
    };

    template <class Listener, class Filter>
    static Target findTarget(Ref<Object> from, Filter accepts);
    static Target findPressTarget(Ref<Object> from);
    static bool isOverPressed(const Gesture& gesture);
    void press(const Touch& touch);
    static void move(Gesture& gesture, Vec2 position);
    static void beginDrag(Gesture& gesture);
    static void release(const Gesture& gesture);
    static void turnWheel();

    std::vector<Gesture> m_gestures;
};

} // namespace Engine
