#pragma once

#include "engine/ui/Pointer.h"

namespace Zelnor {

using namespace Engine;

// A joystick on the screen. A subclass overrides moveStick.
class UIStickController : public Component, public PressListener, public DragListener {
public:
    static void describe(Fields<UIStickController>& f) { f("m_stick", &UIStickController::m_stick); }

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override;
    void onDragMove(const PointerEvent& event) override;

    virtual void initialize() {}
    float radius() const { return m_radius; }

protected:
    // From where the press landed, and not limited to the radius. Zero in every frame while it is not held.
    virtual void moveStick(Vec3 /*stickDir*/, float /*stickRadius*/) {}

private:
    Vec3 fromCentre(Vec2 screen) const;

    Ref<Object> m_stick;
    float m_radius = 0;
    bool m_isDown = false;
    Ref<Object> m_rtCanvas;
    Vec3 m_canvasPosition{0};
    Vec3 m_downOffset{0};
};

} // namespace Zelnor
