/*
 * Gives the plain tutorial steps their endings: a click on a button, the first firing of a
 * repeating one, or a press anywhere. They set up their trigger after the base show, and the
 * trigger calls activeNextStep. The button steps drop their subscription in restore, so that a
 * step that was put back no longer answers clicks.
 */
#include "game/tutorial/BasicSteps.h"

#include "engine/input/Input.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UITutorialStepButton);
REGISTER_COMPONENT(UITutorialStepPointDown);
REGISTER_COMPONENT(UITutorialStepMouseDrag);

void UITutorialStepButton::show() {
    UITutorialStep::show();
    m_clicked = m_button->clicked.subscribe([this] { onClick(); });
}

void UITutorialStepButton::restore() {
    UITutorialStep::restore();
    m_clicked = {};
}

void UITutorialStepCell::onStarted() {
    if (isWanted())
        regist();
}

void UITutorialStepKeepButton::show() {
    UITutorialStep::show();
    m_clicked = m_button->onClick().subscribe([this] { onClick(); });
}

void UITutorialStepKeepButton::restore() {
    UITutorialStep::restore();
    m_clicked = {};
}

void UITutorialStepPointDown::show() {
    UITutorialStep::show();
    m_elapsedClickDelay = 0;
}

void UITutorialStepPointDown::onFrame() {
    if (!isShown())
        return;
    // Unscaled time, so that the delay also runs out while game time is slowed or stopped.
    m_elapsedClickDelay += TimeHelper::unscaledDeltaTime();
    if (m_elapsedClickDelay >= m_clickDelay && service<Input>().isPointerPressed())
        activeNextStep();
}

void UITutorialStepMouseDrag::show() {
    UITutorialStep::show();
    startRoutine(coWaitTouch());
}

Routine UITutorialStepMouseDrag::coWaitTouch() {
    co_await waitRealSeconds(m_touchWaitTime);
    while (!service<Input>().isPointerPressed())
        co_await nextFrame();
    activeNextStep();
}

} // namespace Game
