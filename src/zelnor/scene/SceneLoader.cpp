#include "zelnor/scene/SceneLoader.h"

#include "zelnor/common/Logx.h"

namespace Zelnor {

void SceneLoader::add(std::unique_ptr<SceneLoaderItem> item) {
    if (!item)
        return Logx::error("Invalid SceneLoader.add parameter, item is null");
    m_items.push_back(std::move(item));
}

void SceneLoader::start() {
    Logx::assertTrue(!m_items.empty(), "Failed SceneLoader run, m_items is empty");
    if (const Ref<UISceneLoader> uiLoader = createUILoader())
        uiLoader->start([self = shared_from_this(), uiLoader] { self->run(0, uiLoader); });
    else
        run(0, nullptr);
}

void SceneLoader::run(std::size_t index, Ref<UISceneLoader> uiLoader) {
    if (index == m_items.size()) {
        if (uiLoader)
            uiLoader->end();
        return;
    }
    if (uiLoader)
        uiLoader->setTitle(m_items[index]->name());
    m_items[index]->run([self = shared_from_this(), index, uiLoader](float progress) {
        if (uiLoader)
            uiLoader->setProgress(progress);
        if (progress >= 1)
            self->run(index + 1, uiLoader);
    });
}

} // namespace Zelnor
