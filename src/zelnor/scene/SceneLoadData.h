#pragma once

#include "zelnor/common/Args.h"

#include <functional>
#include <memory>

namespace Zelnor {

// The clean-up once the new scene is there.
struct SceneLoadConfig {
    static SceneLoadConfig Default() { return {}; }

    bool isCollectGC = true;
    bool isUnloadUnUsedAssets = true;
};

// Says which scene to load, and is handed to that scene. The game derives a record for each scene that needs more.
struct SceneLoadData {
    virtual ~SceneLoadData() = default;

    SceneLoadConfig config;
    int scene = 0;
    std::string sceneName;
    // Loaded on top of the first, when given.
    std::string additiveSceneName;
    int defaultState = 0;
    Args defaultArgs;
};

using SceneLoadDataPtr = std::shared_ptr<SceneLoadData>;

// Gets values below 1, then exactly one 1 at the end.
using ProgressCallback = std::function<void(float progress)>;

} // namespace Zelnor
