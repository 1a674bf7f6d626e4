#pragma once

#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/common/IntKey.h"
#include "zelnor/scene/SceneLoader.h"

namespace Zelnor {

// Changes scenes. The current ones are disposed inside the call, and replaced in a later frame.
class SceneHelper : public ComponentSingleton<SceneHelper> {
public:
    virtual void initialize() {}
    virtual void Dispose() {}

    // The first reports 1 as soon as the load is asked for, the second when the scene is there.
    void load(SceneLoadDataPtr sceneLoadData, ProgressCallback callback = {});
    void asyncLoad(SceneLoadDataPtr loadData, ProgressCallback callback = {});

    // Behind the loading screen of the SceneLoader T, unless immediately.
    template <class T>
    void load(SceneLoadDataPtr sceneLoadData, bool isImmediately) {
        if (isImmediately)
            load(std::move(sceneLoadData));
        else
            startLoader<T, SceneLoaderLoadSceneItem>(std::move(sceneLoadData));
    }
    template <class T>
    std::shared_ptr<T> asyncLoad(SceneLoadDataPtr sceneLoadData, bool isImmediately) {
        if (!isImmediately)
            return startLoader<T, SceneLoaderAsyncLoadSceneItem>(std::move(sceneLoadData));
        asyncLoad(std::move(sceneLoadData));
        return nullptr;
    }

    // Of the last load.
    SceneLoadDataPtr sceneLoadData() const { return m_sceneLoadData; }
    int curScene() const { return m_curScene; }
    // A name is that of the scene or of its additive one.
    bool isCurrentScene(std::string_view sceneName) const;
    bool isCurrentScene(IntKey scene) const { return scene == m_curScene; }
    bool isOldScene(std::string_view sceneName) const;
    bool isOldScene(IntKey scene) const { return scene == m_oldScene; }

private:
    template <class T, class Item>
    static std::shared_ptr<T> startLoader(SceneLoadDataPtr sceneLoadData) {
        auto loader = std::make_shared<T>();
        loader->add(std::make_unique<Item>("Scene Load", std::move(sceneLoadData)));
        loader->start();
        return loader;
    }

    Routine coLoad(SceneLoadDataPtr sceneLoadData, ProgressCallback callback);
    Routine coAsyncLoad(SceneLoadDataPtr loadData, ProgressCallback callback);
    void cleanUp(SceneLoadConfig config);
    Routine coUnloadUnshownPages();
    void disposeScene() const;
    void setCurSceneName(int scene, std::string sceneName, std::string additiveSceneName);

    SceneLoadDataPtr m_sceneLoadData;
    int m_oldScene = 0;
    std::string m_oldSceneName;
    std::string m_oldAdditiveSceneName;
    int m_curScene = 0;
    std::string m_curSceneName;
    std::string m_curAdditiveSceneName;
};

} // namespace Zelnor
