#include "zelnor/platform/device/AndroidBackButton.h"

#include "engine/input/Input.h"
#include "zelnor/scene/UIScene.h"

namespace Zelnor {

REGISTER_COMPONENT(AndroidBackButton);

void AndroidBackButton::onFrame() {
    if (!m_ready || !service<Input>().isBackPressed() || isActiveTutorial())
        return;
    resetReady();
    back();
}

void AndroidBackButton::resetReady() {
    m_ready = false;
    m_coReady.stop();
    m_coReady = startRoutine(coReady());
}

Routine AndroidBackButton::coReady() {
    co_await waitRealSeconds(0.5f);
    m_ready = true;
}

void AndroidBackButton::back() {
    if (const auto scene = UIScene::instance())
        scene->back();
}

} // namespace Zelnor
