#pragma once

#include "engine/ui/HitTest.h"

namespace Engine {

// One touch at one moment, in screen positions.
struct PointerEvent {
    int touchId = 0;
    Vec2 position;
    Vec2 pressPosition;
    // Since the last drag event, or else since the press.
    Vec2 delta;
    // What was hit by the press.
    UiHit hit;

    // A screen position in an object's own space, as the camera of the press sees it.
    std::optional<Vec2> toLocal(const Object& object, Vec2 screen) const {
        return hit.camera ? screenToLocal(*hit.camera, object, screen) : std::nullopt;
    }
};

// For components. A press goes to all the live listeners of the nearest object, at or above the hit one, that has any.
class PressListener {
public:
    virtual ~PressListener() = default;

    virtual void onPointerDown(const PointerEvent&) {}
    // Always follows a down, even after deactivation: on release, or when another object's drag takes the touch over.
    virtual void onPointerUp(const PointerEvent&) {}
    // The held pointer is no longer over it.
    virtual void onPointerExit(const PointerEvent&) {}
    // After the up, when released over it.
    virtual void onPointerClick(const PointerEvent&) {}
};

// For components. A drag goes to the nearest object that has listeners who take it.
class DragListener {
public:
    virtual ~DragListener() = default;

    // On a press anywhere below it, which may or may not become its drag.
    virtual void onTouched(const PointerEvent&) {}
    // Asked once the pointer has moved far enough.
    virtual bool takesDrag(const PointerEvent&) const { return true; }
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDragMove(const PointerEvent&) {}
    // Always follows a begin, and comes after the up.
    virtual void onDragEnd(const PointerEvent&) {}
};

} // namespace Engine
