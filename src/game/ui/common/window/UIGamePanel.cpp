/*
 * Pauses the stage for panels and ties a panel to an object of the world. A change of pause is
 * also sent as a message, so that listeners can follow it. The position sync runs from
 * startSyncPosition until it is stopped, and it takes its canvas, safe area and camera at the
 * start.
 */
#include "game/ui/common/window/UIGamePanel.h"

#include "engine/render/Camera.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGamePanel);
REGISTER_COMPONENT(UIGameSyncPositionPanel);

void UIGamePanel::setStagePause(bool pause) {
    if (pause)
        TimeHelper::pause(true);
    else
        TimeHelper::resume();
    sendMessage(eUIMessage::SetStagePause, pause);
}

void UIGameSyncPositionPanel::onClose() {
    // The sync ends before the base class starts to close the panel.
    stopSyncPosition();
    UIGamePanel::onClose();
}

void UIGameSyncPositionPanel::startSyncPosition(Ref<Object> target) {
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getFirstCanvas();
    m_positionSync.start({.sourceMono = this,
                          .targetObject = target,
                          .rtCanvas = canvas.rtCanvas().object(),
                          .rtSafeArea = canvas.safeArea(),
                          .camera = Camera::main()});
}

} // namespace Game
