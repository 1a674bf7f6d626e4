#include "zelnor/scene/UIScene.h"

namespace Zelnor {

REGISTER_COMPONENT(UIScene);

void UIScene::onCreated() {
    service<Current>().s_instance = this;
}

void UIScene::initialize(const SceneLoadDataPtr&) {
    setActiveBlock(false, false);
}

void UIScene::setActiveBlock(bool isBlock, bool) {
    if (m_block)
        m_block->setActive(isBlock);
}

} // namespace Zelnor
