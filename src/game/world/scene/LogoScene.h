#pragma once

#include "game/world/scene/GameScene.h"

namespace Zelnor {
class LocalePlugin;
}

namespace Game {

// Runs the start-up, then shows the logo for a moment.
class LogoScene : public GameScene {
public:
    static void describe(Fields<LogoScene>& f);

    void initialize(const SceneLoadDataPtr& loadData) override;

private:
    void initApp();
    static void initTutorial();
    Routine coLoadStartScee();

    Ref<LocalePlugin> m_localePlugin;
    float m_loadSceneWaitTime = 2;
};

} // namespace Game
