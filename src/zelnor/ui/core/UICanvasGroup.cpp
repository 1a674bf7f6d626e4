/*
 * Prepares a scene's canvases for lookup by layer. UICanvasGroup::initialize must run before the
 * safe areas and the first and last canvas are asked for, as it caches them.
 */
#include "zelnor/ui/core/UICanvasGroup.h"

#include <algorithm>

namespace Zelnor {

void UICanvas::initialize() {
    if (m_canvas)
        m_safeArea = m_canvas->object().getInChildren<SafeArea>();
}

void UICanvasGroup::describe(Fields<UICanvasGroup>& f) {
    f("m_canvases", &UICanvasGroup::m_canvases)("m_msgBox", &UICanvasGroup::m_msgBox);
}

void UICanvasGroup::initialize() {
    for (UICanvas& canvas : m_canvases)
        canvas.initialize();
    m_firstCanvasIndex = std::ranges::min_element(m_canvases, {}, &UICanvas::layer) - m_canvases.begin();
    m_lastCanvasIndex = std::ranges::max_element(m_canvases, {}, &UICanvas::layer) - m_canvases.begin();
    m_msgBox.initialize();
}

const UICanvas& UICanvasGroup::getCanvas(IntKey layer) const {
    const auto found = std::ranges::find(m_canvases, layer.value, &UICanvas::layer);
    return found != m_canvases.end() ? *found : at(0);
}

const UICanvas& UICanvasGroup::at(std::size_t index) const {
    if (index >= m_canvases.size())
        fail("the UI scene has no canvas");
    return m_canvases[index];
}

} // namespace Zelnor
