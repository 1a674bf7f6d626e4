/*
 * Drives the loading screens that cover a scene change. An animated screen keeps the callback
 * given to start until its closing animation has ended; end then only sets the opening motion, and
 * the event at the end of that motion destroys the screen. The stage screen adds sounds and a
 * message to the UI.
 */
#include "game/world/loader/LoadingScreens.h"

#include "engine/animation/Animator.h"
#include "game/common/SoundIds.h"
#include "game/helper/GameSoundHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/Debugx.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIEmptySceneLoader);
REGISTER_COMPONENT(UIGameSceneLoader);
REGISTER_COMPONENT(UILobbySceneLoader);
REGISTER_COMPONENT(UIStageSceneLoader);

void UIGameSceneLoader::onStarted() {
    m_debug->setActive(Debugx::isActive());
}

void UIAnimatedSceneLoader::describe(Fields<UIAnimatedSceneLoader>& f) {
    f("m_animator", &UIAnimatedSceneLoader::m_animator);
    f.method("onAnimationEventEndClose", &UIAnimatedSceneLoader::onAnimationEventEndClose);
    // A pointer to a virtual method, so a derived screen's override runs without being registered
    // again.
    f.method("onAnimationEventEndOpen", &UIAnimatedSceneLoader::onAnimationEventEndOpen);
}

// Does not destroy the screen, which must last until its opening animation has ended.
void UIAnimatedSceneLoader::end() {
    m_animator->setMotion(static_cast<int>(eMotion::Open));
}

void UIAnimatedSceneLoader::onAnimationEventEndClose() {
    // Emptied before the call, so a second close event finds nothing to run.
    callIfSet(std::exchange(m_callback, {}));
}

void UIStageSceneLoader::describe(Fields<UIStageSceneLoader>& f) {
    f.method("onAnimationPlayCloseSfx", &UIStageSceneLoader::onAnimationPlayCloseSfx);
    f.method("onAnimationPlayOpenSfx", &UIStageSceneLoader::onAnimationPlayOpenSfx);
}

void UIStageSceneLoader::onAnimationEventEndOpen() {
    // First, so that a listener that throws cannot leave the screen over the game. It lasts to the frame's end.
    destroy();
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->sendMessage(eUIMessage::StageSceneLoaderEndOpen);
}

void UIStageSceneLoader::onAnimationPlayCloseSfx() {
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::LoadingClose));
}

void UIStageSceneLoader::onAnimationPlayOpenSfx() {
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::LoadingOpen));
}

} // namespace Game
