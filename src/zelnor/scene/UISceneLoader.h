#pragma once

#include "zelnor/ui/gauge/UIGauge.h"

namespace Zelnor {

// A loading screen. It survives the scene change that it covers.
class UISceneLoader : public Component {
public:
    struct ProgressRotator {
        static void describe(Fields<ProgressRotator>& f) {
            f("transform", &ProgressRotator::transform)("speed", &ProgressRotator::speed);
        }

        Ref<Object> transform;
        // In degrees a second, clockwise.
        float speed = 1;
    };

    static void describe(Fields<UISceneLoader>& f);

    // Null, with an error in the log, when the template is missing or is no loading screen.
    static Ref<UISceneLoader> create(const std::string& path);

    // Comes up, and calls back once it covers the scene.
    virtual void start(std::function<void()> callback);
    // After the last step. A screen that dismisses itself ends by calling destroy(); this one is left to its owner.
    virtual void end() {}
    virtual void destroy() { object().destroy(); }

    void setTitle(std::string title) { m_title.setText(std::move(title)); }
    // From 0 to 1.
    void setProgress(float progress);

    void onFrame() override;

private:
    TextSelector m_title;
    Ref<UIGauge> m_progressGauge;
    ProgressRotator m_progressRotator;
};

} // namespace Zelnor
