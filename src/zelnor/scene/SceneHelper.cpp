#include "zelnor/scene/SceneHelper.h"

#include "engine/assets/Scenes.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "zelnor/common/Callback.h"
#include "zelnor/scene/UIScene.h"
#include "zelnor/scene/WorldScene.h"

#include <malloc.h>

namespace Zelnor {

REGISTER_COMPONENT(SceneHelper);

namespace {

// Reports the load's progress as the stretch of the whole that begins at `first` and is `share` long.
Routine coLoadPart(std::string name, Scenes::Mode mode, float first, float share, ProgressCallback callback) {
    const auto progress = service<Scenes>().loadAsync(std::move(name), mode);
    while (!progress->isDone) {
        callIfSet(callback, first + progress->value * share);
        co_await nextFrame();
    }
}

} // namespace

void SceneHelper::load(SceneLoadDataPtr sceneLoadData, ProgressCallback callback) {
    if (!sceneLoadData)
        return Logx::error("_loadData is null");
    if (sceneLoadData->sceneName.empty())
        return Logx::error("sceneName is null or empty");
    startRoutine(coLoad(std::move(sceneLoadData), std::move(callback)));
}

void SceneHelper::asyncLoad(SceneLoadDataPtr loadData, ProgressCallback callback) {
    if (!loadData)
        return Logx::error("Invalid SceneHelper.asyncLoad parameter, loadData is null");
    if (loadData->sceneName.empty())
        return Logx::error("Invalid SceneHelper.asyncLoad parameter, loadData.sceneName is null");
    startRoutine(coAsyncLoad(std::move(loadData), std::move(callback)));
}

// A routine, so that no error of a scene change reaches the caller.
Routine SceneHelper::coLoad(SceneLoadDataPtr sceneLoadData, ProgressCallback callback) {
    const SceneLoadData& data = *sceneLoadData;
    disposeScene();
    m_sceneLoadData = sceneLoadData;
    Logx::trace("LoadScene {0}", data.sceneName);
    auto progress = service<Scenes>().load(data.sceneName);
    if (!data.additiveSceneName.empty()) {
        Logx::trace("Additive LoadScene {0}", data.additiveSceneName);
        progress = service<Scenes>().load(data.additiveSceneName, Scenes::Mode::Add);
    }
    setCurSceneName(data.scene, data.sceneName, data.additiveSceneName);
    callIfSet(callback, 1.f);
    while (!progress->isDone)
        co_await nextFrame();
    cleanUp(data.config);
}

Routine SceneHelper::coAsyncLoad(SceneLoadDataPtr loadData, ProgressCallback callback) {
    const SceneLoadData& data = *loadData;
    disposeScene();
    m_sceneLoadData = loadData;
    setCurSceneName(data.scene, data.sceneName, data.additiveSceneName);
    const bool isAdditive = !data.additiveSceneName.empty();
    const float share = isAdditive ? 0.5f : 1;
    Logx::trace("LoadSceneAsync {0}", data.sceneName);
    co_await coLoadPart(data.sceneName, Scenes::Mode::Replace, 0, share, callback);
    if (isAdditive) {
        Logx::trace("Additive LoadSceneAsync {0}", data.additiveSceneName);
        co_await coLoadPart(data.additiveSceneName, Scenes::Mode::Add, share, share, callback);
    }
    cleanUp(data.config);
    callIfSet(callback, 1.f);
}

// Once the old scene is gone and the new one holds what it uses: earlier, the old one still held all of its assets,
// and later, the new one would have made again those that both use.
void SceneHelper::cleanUp(SceneLoadConfig config) {
    if (config.isUnloadUnUsedAssets) {
        service<Resources>().releaseUnused();
        startRoutine(coUnloadUnshownPages());
    }
    if (config.isCollectGC)
        malloc_trim(0);
}

// What is cached for later keeps its sprites, and they their pages: those that the new scene does not show in its first
// frames leave the graphics device until they are shown again, before the pages it will show soon are made.
Routine SceneHelper::coUnloadUnshownPages() {
    const std::uint64_t entered = service<Graphics>().frame();
    co_await waitRealSeconds(Atlas::unshownPagesLeaveAfter);
    Atlas::unloadPagesUndrawnSince(entered);
}

void SceneHelper::disposeScene() const {
    Logx::trace("DisposeScene {0} / Additive {1}", m_curSceneName, m_curAdditiveSceneName);
    if (const Ref<WorldScene> world = WorldScene::instance())
        world->Dispose();
    if (const Ref<UIScene> screen = UIScene::instance())
        screen->Dispose();
}

void SceneHelper::setCurSceneName(int scene, std::string sceneName, std::string additiveSceneName) {
    m_oldScene = std::exchange(m_curScene, scene);
    m_oldSceneName = std::exchange(m_curSceneName, std::move(sceneName));
    m_oldAdditiveSceneName = std::exchange(m_curAdditiveSceneName, std::move(additiveSceneName));
}

bool SceneHelper::isCurrentScene(std::string_view sceneName) const {
    Logx::assertTrue(!sceneName.empty(), "Invalid scene name");
    return sceneName == m_curSceneName || sceneName == m_curAdditiveSceneName;
}

bool SceneHelper::isOldScene(std::string_view sceneName) const {
    Logx::assertTrue(!sceneName.empty(), "Invalid scene name");
    return sceneName == m_oldSceneName || sceneName == m_oldAdditiveSceneName;
}

} // namespace Zelnor
