#pragma once

#include "engine/ui/Pointer.h"
#include "zelnor/ui/core/ControlEvent.h"

namespace Zelnor {

// Makes the button on its object fire when it is pressed, and again and again while it is held.
class UIKeepClickButton : public Component, public PressListener {
public:
    static void describe(Fields<UIKeepClickButton>& f);

    void onDisabled() override { stopAllRoutines(); }
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { stopAllRoutines(); }
    void onPointerExit(const PointerEvent&) override { stopAllRoutines(); }

    void click() const { m_click(); }
    ControlEvent<>& onClick() { return m_click; }

private:
    Routine coPointerDown();

    ControlEvent<> m_click;
    float m_firstClickWaitTime = 0.5f;
    float m_keepClickWaitTime = 0.1f;
};

} // namespace Zelnor
