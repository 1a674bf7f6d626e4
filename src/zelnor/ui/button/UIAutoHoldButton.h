#pragma once

#include "engine/ui/Pointer.h"

namespace Zelnor {

using namespace Engine;

// Repeats while it is held, for as long as its listener replies that each step succeeded.
class UIAutoHoldButton : public Component, public PressListener {
public:
    using Reply = std::function<void(bool isSuccess)>;
    using ButtonClickedEvent = Signal<const Reply&>;

    static void describe(Fields<UIAutoHoldButton>& f);

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { m_isPressed = m_isHold = false; }

    ButtonClickedEvent m_clickedEvent;

private:
    void onFirstReply(bool isSuccess);
    Routine coStartHold();

    float m_startDelay = 0.5f;
    float m_updateInterval = 0.1f;
    bool m_isPressed = false;
    bool m_isHold = false;
    bool m_isRepeating = false;
    RoutineHandle m_coStartHold;
};

} // namespace Zelnor
