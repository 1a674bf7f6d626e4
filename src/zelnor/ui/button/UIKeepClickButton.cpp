/*
 * Clicks once on press, then repeats from a routine that release, pointer exit or disabling stops.
 */
#include "zelnor/ui/button/UIKeepClickButton.h"

#include "engine/ui/Button.h"

namespace Zelnor {

REGISTER_COMPONENT(UIKeepClickButton);

void UIKeepClickButton::describe(Fields<UIKeepClickButton>& f) {
    f("m_click", &UIKeepClickButton::m_click)("m_firstClickWaitTime", &UIKeepClickButton::m_firstClickWaitTime);
    f("m_keepClickWaitTime", &UIKeepClickButton::m_keepClickWaitTime);
}

void UIKeepClickButton::onPointerDown(const PointerEvent&) {
    if (!object().get<Button>()->acceptsInput())
        return;
    // A new press restarts the timing; otherwise two loops could click side by side.
    stopAllRoutines();
    startRoutine(coPointerDown());
}

Routine UIKeepClickButton::coPointerDown() {
    // With the default waits, clicks come at about 0, 0.5, 0.6 and 0.7 seconds.
    click();
    co_await waitSeconds(m_firstClickWaitTime);
    while (!object().isDoomed()) {
        click();
        co_await waitSeconds(m_keepClickWaitTime);
    }
}

} // namespace Zelnor
