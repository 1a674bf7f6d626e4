/*
 * Holds the battle still while the pause window is open, and lets it go again on each way out.
 * Closing resumes the battle, retrying sets a new stage state, and exiting loads the lobby. The
 * button at the end opens the window.
 */
#include "game/ui/stage/UIStagePauseWindow.h"

#include "game/helper/GameMsgHelper.h"
#include "game/platform/GameFirebaseHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/scene/GameSceneHelper.h"
#include "game/world/stage/WaveSystem.h"

namespace Game {

REGISTER_COMPONENT(UIStagePauseWindow);
REGISTER_COMPONENT(UIStageScenePauseButton);

void UIStagePauseWindow::describe(Fields<UIStagePauseWindow>& f) {
    f.method("onRetry", &UIStagePauseWindow::onRetry).method("onExit", &UIStagePauseWindow::onExit);
    f.method("onAcqusitionCard", &UIStagePauseWindow::onAcqusitionCard);
}

void UIStagePauseWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    setStagePause(true);
}

void UIStagePauseWindow::onClose() {
    // It holds one pause, however often it is told to close.
    if (!isClosing())
        setStagePause(false);
    UIGameWindow::onClose();
}

void UIStagePauseWindow::onRetry() {
    const auto waves = WaveSystem::instance();
    // Logged first, while the wave system still describes the stage being left.
    GameFirebaseHelper::instance().logStageRetryEvent(waves->stageId(), waves->getStageDifficulty());
    // This way out does not call onClose itself, so it has to release the pause taken in
    // initialize. onExit does the same.
    setStagePause(false, true);
    GameMsgHelper::instance()->setStageSceneState(eStageSceneState::Retry, Args(false));
}

void UIStagePauseWindow::onExit() {
    const auto waves = WaveSystem::instance();
    GameFirebaseHelper::instance().logStageQuitEvent(waves->stageId(), waves->getStageDifficulty());
    setStagePause(false, true);
    GameSceneHelper::getInstance()->loadLobbyScene();
}

void UIStagePauseWindow::openAcquiredCardsWindow() {
    // The pause window is not told to close, so its pause holds while the cards are looked at.
    GameUIHelper::getInstance()->openGameWindow(GameUIHelper::makeWindowData(
        eResource::UIAcquiredCardsWindow, eUILayer::Medium, UIWindowData::eInactiveCurrent::None));
}

void UIStageScenePauseButton::describe(Fields<UIStageScenePauseButton>& f) {
    f("m_button", &UIStageScenePauseButton::m_button);
    f.method("onClick", &UIStageScenePauseButton::onClick);
}

void UIStageScenePauseButton::onCreated() {
    // Only m_button is switched off, and nothing in this class switches it on again.
    registMessage(eUIMessage::InactiveStagePauseButton, &UIStageScenePauseButton::hide);
}

void UIStageScenePauseButton::openStagePauseWindow() {
    GameUIHelper::getInstance()->openGameWindow(eResource::UIStagePauseWindow, eUILayer::Medium);
}

} // namespace Game
