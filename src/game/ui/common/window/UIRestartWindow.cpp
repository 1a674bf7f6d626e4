/*
 * Keeps the flag from the window's data and passes it to the restart scene's loading, which begins
 * only once the opening animation has ended.
 */
#include "game/ui/common/window/UIRestartWindow.h"

#include "game/world/scene/GameSceneHelper.h"

namespace Game {

REGISTER_COMPONENT(UIRestartWindow);

void UIRestartWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_isLoadTable = data.as<UIRestartWindowData>().isLoadTable;
}

void UIRestartWindow::onAnimationOpenEndEvent() {
    UIGameWindow::onAnimationOpenEndEvent();
    GameSceneHelper::getInstance()->loadRestartScene(m_isLoadTable, true);
}

} // namespace Game
