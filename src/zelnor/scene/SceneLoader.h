#pragma once

#include "zelnor/scene/SceneLoaderItem.h"
#include "zelnor/scene/UISceneLoader.h"

namespace Zelnor {

// Runs its steps in turn, behind the loading screen that a subclass chooses. Make it with make_shared: once started,
// it is kept alive by the callback it waits for.
class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
public:
    virtual ~SceneLoader() = default;

    void add(std::unique_ptr<SceneLoaderItem> item);
    void start();

protected:
    // Null for no screen.
    virtual Ref<UISceneLoader> createUILoader() { return {}; }

private:
    void run(std::size_t index, Ref<UISceneLoader> uiLoader);

    std::vector<std::unique_ptr<SceneLoaderItem>> m_items;
};

} // namespace Zelnor
