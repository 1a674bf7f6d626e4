#include "zelnor/ui/window/UIPanelHelper.h"

#include "zelnor/ui/window/WidgetTemplate.h"

namespace Zelnor {

Ref<UIPanel> UIPanelHelper::openPanel(const UIPanelData& data) {
    if (isOpen(data.name))
        return get(data.name);
    const Asset<Template> source = findWidgetTemplate<UIPanel>(data);
    if (!source)
        return {};
    const Ref<UIPanel> panel = source->instantiate()->get<UIPanel>();
    panel->setParent(data.parent.value_or(nullptr), data.setParentOption);
    // The name may still be held for one that was destroyed with its parent.
    m_panels.erase(data.name);
    m_panels.insert(data.name, panel);
    panel->object().setName(data.name);
    panel->initialize(data);
    panel->open();
    return panel;
}

void UIPanelHelper::close(const std::string& name) {
    Logx::assertTrue(!name.empty(), "name is null or empty");
    if (const Ref<UIPanel> panel = get(name))
        panel->onClose();
}

void UIPanelHelper::closeAll() {
    for (const auto& [name, panel] : std::vector(m_panels.begin(), m_panels.end()))
        if (panel)
            panel->onClose();
}

void UIPanelHelper::dispose(const std::string& name) {
    Logx::assertTrue(!name.empty(), "name is null or empty");
    const Ref<UIPanel> panel = get(name);
    m_panels.erase(name);
    if (panel)
        panel->Dispose();
}

} // namespace Zelnor
