/*
 * Hooks the game's screens into two helpers: a newly created scene sets up the tutorials, and the
 * back key is passed on to the UI helper's windows. Each helper is skipped when it has no
 * instance.
 */
#include "game/ui/common/scene/UIGameScene.h"

#include "game/tutorial/UITutorialHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Game {

REGISTER_COMPONENT(UIGameScene);
REGISTER_COMPONENT(UIInitScene);
REGISTER_COMPONENT(UIStartScene);
REGISTER_COMPONENT(UIRestartScene);
REGISTER_COMPONENT(UILogoScene);

void UIGameScene::onCreated() {
    UIScene::onCreated();
    if (!UITutorialHelper::isNullInstance())
        UITutorialHelper::instance()->initScene();
}

void UIGameScene::back() {
    UIScene::back();
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->backWindow();
}

void UILogoScene::initialize(const SceneLoadDataPtr& loadData) {
    UIGameScene::initialize(loadData);
    m_logo->setActive(false);
}

} // namespace Game
