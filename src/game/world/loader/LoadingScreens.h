#pragma once

#include "zelnor/scene/UISceneLoaderFade.h"

namespace Engine {
class Animator;
}

namespace Game {
using namespace Zelnor;

// Only swallows the pointer.
class UIEmptySceneLoader : public UISceneLoader {
public:
    void end() override { destroy(); }
};

// Fades over the scene.
class UIGameSceneLoader : public UISceneLoaderFade {
public:
    static void describe(Fields<UIGameSceneLoader>& f) { f("m_debug", &UIGameSceneLoader::m_debug); }

    void onStarted() override;

private:
    Ref<Object> m_debug;
};

// A screen whose animator begins by closing over the old scene, and opens on the new one.
class UIAnimatedSceneLoader : public UISceneLoader {
public:
    enum class eMotion { Open = 1, Close = 2 };

    static void describe(Fields<UIAnimatedSceneLoader>& f);

    void start(std::function<void()> callback) override { m_callback = std::move(callback); }
    void end() override;

protected:
    virtual void onAnimationEventEndOpen() { destroy(); }

private:
    void onAnimationEventEndClose();

    Ref<Animator> m_animator;
    std::function<void()> m_callback;
};

// Between the title and the lobby.
class UILobbySceneLoader : public UIAnimatedSceneLoader {};

// The hedge gates. The new scene's screens hear when they have opened.
class UIStageSceneLoader : public UIAnimatedSceneLoader {
public:
    static void describe(Fields<UIStageSceneLoader>& f);

private:
    void onAnimationEventEndOpen() override;
    void onAnimationPlayCloseSfx();
    void onAnimationPlayOpenSfx();
};

} // namespace Game
