/*
 * Emits a click on each press and passes the listener a callback for its reply. A success that
 * arrives while the pointer is down starts a routine, which emits further steps after a delay.
 */
#include "zelnor/ui/button/UIAutoHoldButton.h"

namespace Zelnor {

REGISTER_COMPONENT(UIAutoHoldButton);

void UIAutoHoldButton::describe(Fields<UIAutoHoldButton>& f) {
    f("m_startDelay", &UIAutoHoldButton::m_startDelay)("m_updateInterval", &UIAutoHoldButton::m_updateInterval);
}

void UIAutoHoldButton::onPointerDown(const PointerEvent&) {
    m_isPressed = true;
    m_clickedEvent.emit(boundTo(this, &UIAutoHoldButton::onFirstReply));
}

void UIAutoHoldButton::onFirstReply(bool isSuccess) {
    // A reply that comes after the release would start a repeat that nothing ends.
    if (!isSuccess || !m_isPressed)
        return;
    m_isHold = true;
    // A quick second press may find the earlier routine still waiting; stopping it keeps two
    // repeats from running together.
    m_coStartHold.stop();
    m_coStartHold = startRoutine(coStartHold());
}

Routine UIAutoHoldButton::coStartHold() {
    co_await waitSeconds(m_startDelay);
    for (m_isRepeating = m_isHold; m_isRepeating;) {
        // Only a reply changes m_isRepeating, so the listener must answer each step for a failure
        // or a release to end the loop.
        m_clickedEvent.emit(boundTo(this, [this](bool isSuccess) { m_isRepeating = isSuccess && m_isHold; }));
        co_await waitSeconds(m_updateInterval);
    }
}

} // namespace Zelnor
