/*
 * Keeps the registered huds in two levels of maps: by class name, then by the instance id of the
 * hud's object. Registering, looking up and removing must agree on both keys. A container is made
 * by the first registration under its name and stays, even when empty, until Dispose.
 */
#include "zelnor/ui/hud/UIHudHelper.h"

#include "zelnor/common/Logx.h"

namespace Zelnor {

void UIHudContainer::Dispose() {
    // The map is emptied before the walk, so a hud that leaves the register while it is destroyed
    // cannot change what is being walked.
    for (const auto& [id, hud] : std::exchange(m_hudes, {}))
        if (hud)
            hud->object().destroy();
}

void UIHudContainer::regist(UIHud& hud) {
    const int id = hud.object().instanceId();
    // emplace keeps an existing entry: on a duplicate id the first hud stays and the second is
    // only logged.
    if (!m_hudes.emplace(id, hud).second)
        Logx::error("Duplicated hud key {0}", id);
}

void UIHudContainer::unregist(int instanceId, bool isDestroy) {
    const auto entry = m_hudes.extract(instanceId);
    if (!entry)
        Logx::error("Failed find hud key {0}", instanceId);
    else if (isDestroy && entry.mapped())
        entry.mapped()->object().destroy();
}

void UIHudHelper::Dispose() {
    for (auto& [alias, container] : std::exchange(m_containers, {}))
        container.Dispose();
}

void UIHudHelper::regist(const std::string& alias, UIHud& hud) {
    Logx::assertTrue(!alias.empty(), "Invalid alias");
    m_containers[alias].regist(hud);
}

void UIHudHelper::unregist(const std::string& alias, int instanceId, bool isDestroy) {
    // Without this check, operator[] would make an empty container for an unknown alias.
    if (m_containers.contains(alias))
        m_containers[alias].unregist(instanceId, isDestroy);
    else
        Logx::error("Failed find alias {0}", alias);
}

bool UIHudHelper::isExist(const std::string& alias, int instanceId) const {
    const UIHudContainer* container = find(alias);
    return container && container->isExist(instanceId);
}

const UIHudContainer* UIHudHelper::find(const std::string& alias) const {
    const auto found = m_containers.find(alias);
    return found == m_containers.end() ? nullptr : &found->second;
}

} // namespace Zelnor
