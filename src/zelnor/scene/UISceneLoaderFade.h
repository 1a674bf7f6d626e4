#pragma once

#include "engine/ui/UiGroup.h"
#include "zelnor/scene/UISceneLoader.h"

namespace Zelnor {

// A loading screen that fades over the scene, and fades away again.
class UISceneLoaderFade : public UISceneLoader {
public:
    struct FadeInOut {
        static void describe(Fields<FadeInOut>& f);

        // Of the alpha, a second.
        float speed = 2;
        bool isInverse = false;
        bool isImmediately = false;
    };

    static void describe(Fields<UISceneLoaderFade>& f);

    void start(std::function<void()> callback) override;
    void end() override;

    float fadeInSpeed() const { return m_fadeIn.speed; }
    float fadeOutSpeed() const { return m_fadeOut.speed; }

private:
    void fade(const FadeInOut& how, float alpha, std::function<void()> callback);

    Ref<UiGroup> m_canvasGroup;
    // "In" is the scene's: the screen goes away.
    FadeInOut m_fadeIn;
    FadeInOut m_fadeOut;
};

} // namespace Zelnor
