#include "game/ui/stage/UIStageScene.h"

#include "game/helper/GameMsgHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

REGISTER_COMPONENT(UIStageScene);

void UIStageScene::onCreated() {
    UIGameScene::onCreated();
    object().add<UIComponent>()->registMessage(eUIMessage::StageSceneLoaderEndOpen, [](const Args&) {
        GameMsgHelper::instance()->setStageSceneState(eStageSceneState::IntroEvent);
    });
}

} // namespace Game
