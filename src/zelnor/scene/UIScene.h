#pragma once

#include "zelnor/scene/Scene.h"
#include "zelnor/ui/core/UICanvasGroup.h"

namespace Zelnor {

// The screen half of a scene. The one created last is the current one.
class UIScene : public Scene {
public:
    static void describe(Fields<UIScene>& f) {
        f("m_uiCanvasGroup", &UIScene::m_uiCanvasGroup)("m_block", &UIScene::m_block);
    }

    // Null when there is none, or it is not a T.
    template <class T = UIScene>
    static Ref<T> instance() {
        return service<Current>().s_instance.as<T>();
    }

    // Empties the UI manager.
    void Dispose() override;
    void onCreated() override;
    void initialize(const SceneLoadDataPtr& sceneLoadData) override;
    // What the back key does on this screen.
    virtual void back() {}

    // Shows or hides the overlay that swallows the pointer. The back key is never blocked.
    void setActiveBlock(bool isBlock, bool isApplyAndroidBackButton = false);

protected:
    UICanvasGroup m_uiCanvasGroup;
    Ref<Object> m_block;

private:
    struct Current {
        Ref<UIScene> s_instance;
    };
};

} // namespace Zelnor
