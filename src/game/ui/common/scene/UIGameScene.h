#pragma once

#include "zelnor/scene/UIScene.h"

namespace Game {

using namespace Zelnor;

// The base of the screens of all scenes: a place for huds, and a back key that closes the current window.
class UIGameScene : public UIScene {
public:
    static void describe(Fields<UIGameScene>& f) {
        f("m_hudParent", &UIGameScene::m_hudParent)("m_tutorialSkips", &UIGameScene::m_tutorialSkips);
        f("m_toastsKeepClearOf", &UIGameScene::m_toastsKeepClearOf);
    }

    void onCreated() override;
    void back() override;

    Ref<Object> hudParent() const { return m_hudParent; }
    // Where the tutorials' skip button may stand on this screen, the first free one first; none leaves it in its usual
    // place.
    const std::vector<Ref<Object>>& tutorialSkips() const { return m_tutorialSkips; }
    // The banners that a toast moves below while they show.
    const std::vector<Ref<Object>>& toastsKeepClearOf() const { return m_toastsKeepClearOf; }

private:
    Ref<Object> m_hudParent;
    std::vector<Ref<Object>> m_tutorialSkips;
    std::vector<Ref<Object>> m_toastsKeepClearOf;
};

class UIInitScene : public UIGameScene {};
class UIStartScene : public UIGameScene {};
class UIRestartScene : public UIGameScene {};

// Keeps the logo hidden until start-up asks for it.
class UILogoScene : public UIGameScene {
public:
    static void describe(Fields<UILogoScene>& f) { f("m_logo", &UILogoScene::m_logo); }

    void initialize(const SceneLoadDataPtr& loadData) override;
    void showLogo() { m_logo->setActive(true); }

private:
    Ref<Object> m_logo;
};

} // namespace Game
