#include "zelnor/scene/UISceneLoader.h"

#include "engine/assets/Template.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UISceneLoader);

void UISceneLoader::describe(Fields<UISceneLoader>& f) {
    f("m_title", &UISceneLoader::m_title)("m_progressGauge", &UISceneLoader::m_progressGauge);
    f("m_progressRotator", &UISceneLoader::m_progressRotator);
}

Ref<UISceneLoader> UISceneLoader::create(const std::string& path) {
    Logx::assertTrue(!path.empty(), "Invalid UISceneLoader.create paramter, path is null or empty");
    const Asset<Template> screen = service<Resources>().find<Template>(path);
    if (!screen) {
        Logx::error("Failed UISceneLoader create(), {0} is null", path);
        return {};
    }
    if (!screen->prototype().get<UISceneLoader>()) {
        Logx::error("Failed UISceneLoader create(), loaderInstance is null");
        return {};
    }
    const Ref<Object> loaderInstance = screen->instantiate();
    loaderInstance->keepAcrossScenes();
    return loaderInstance->get<UISceneLoader>();
}

void UISceneLoader::start(std::function<void()> callback) {
    callIfSet(callback);
}

void UISceneLoader::setProgress(float progress) {
    if (m_progressGauge)
        m_progressGauge->setValue(progress, 1);
}

void UISceneLoader::onFrame() {
    if (const Ref<Object> spinner = m_progressRotator.transform)
        spinner->setEulerAngles(spinner->eulerAngles() - Vec3(0, 0, m_progressRotator.speed * TimeHelper::deltaTime()));
}

} // namespace Zelnor
