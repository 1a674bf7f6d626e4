/*
 * Has the listed currency counters moved to the top canvas when the window has finished opening or
 * is resumed, and asks for them back when it is disposed of. Pausing the stage changes the time
 * and also sends a message.
 */
#include "game/ui/common/window/UIGameWindow.h"

#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGameWindow);

void UIGameWindow::Dispose() {
    sendForCurrencies(eUIMessage::RestoreCurrencyToOriginalCanvas);
    UIWindow::Dispose();
}

void UIGameWindow::onAnimationOpenEndEvent() {
    UIWindow::onAnimationOpenEndEvent();
    sendForCurrencies(eUIMessage::MoveCurrencyToTopCanvas);
}

void UIGameWindow::resume(const UIWindowData& data) {
    UIWindow::resume(data);
    sendForCurrencies(eUIMessage::MoveCurrencyToTopCanvas);
}

void UIGameWindow::sendForCurrencies(eUIMessage message) const {
    // Each currency gets a message of its own, so a window with an empty list sends none.
    for (const eCurrency currency : m_moveCurrenciesToTopCanvas)
        sendMessage(message, currency);
}

void UIGameWindow::setStagePause(bool pause, bool isForceResume) {
    if (pause)
        TimeHelper::pause();
    else
        TimeHelper::resume(isForceResume);
    sendMessage(eUIMessage::SetStagePause, pause);
}

} // namespace Game
