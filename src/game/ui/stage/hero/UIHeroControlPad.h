#pragma once

#include "engine/ui/Pointer.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// The stick that steers the hero. Its centre is wherever the press began, and only its direction counts.
class UIHeroControlPad : public UIComponent, public PressListener {
public:
    static void describe(Fields<UIHeroControlPad>& f) {
        f("m_stick", &UIHeroControlPad::m_stick)("m_stickBoundary", &UIHeroControlPad::m_stickBoundary);
    }

    void onCreated() override;
    void onFrame() override { drag(); }
    void initialize();
    void onPointerDown(const PointerEvent& eventData) override;
    void onPointerUp(const PointerEvent&) override { setPointUp(); }

private:
    void drag();
    void setStickPosition();
    void checkStickBoundary();
    void setPointUp();

    Ref<Object> m_stick;
    // In world units.
    float m_stickBoundary = 1.5f;
    bool m_isPointerDown = false;
    Vec3 m_pointerDownPosition{0};
    Ref<Object> m_safeArea;
    Ref<Object> m_rtCanvas;
};

} // namespace Game
