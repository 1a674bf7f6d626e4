#include "zelnor/scene/SceneLoaderItem.h"

#include "zelnor/scene/SceneHelper.h"

namespace Zelnor {

void SceneLoaderLoadSceneItem::run(ProgressCallback callback) {
    SceneHelper::instance()->load(m_loadData, std::move(callback));
}

void SceneLoaderAsyncLoadSceneItem::run(ProgressCallback callback) {
    SceneHelper::instance()->asyncLoad(m_loadData, std::move(callback));
}

} // namespace Zelnor
