#include "zelnor/scene/UIScene.h"

#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIScene);

void UIScene::Dispose() {
    Scene::Dispose();
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->Dispose();
}

void UIScene::onCreated() {
    service<Current>().s_instance = this;
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->initCanvas(m_uiCanvasGroup);
}

void UIScene::initialize(const SceneLoadDataPtr&) {
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->initScene();
    setActiveBlock(false, false);
}

void UIScene::setActiveBlock(bool isBlock, bool) {
    if (m_block)
        m_block->setActive(isBlock);
}

} // namespace Zelnor
