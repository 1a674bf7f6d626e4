#pragma once

#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "zelnor/common/IntKey.h"

namespace Zelnor {

using namespace Engine;

NAMED_ENUM(eUILayer, Bottom, Medium, Top);

// One canvas of a scene, and the layer it serves.
class UICanvas {
public:
    static void describe(Fields<UICanvas>& f) { f("m_layer", &UICanvas::m_layer)("m_canvas", &UICanvas::m_canvas); }

    void initialize();

    int layer() const { return m_layer; }
    Ref<Canvas> canvas() const { return m_canvas; }
    UiRect& rtCanvas() const { return m_canvas->object().rect(); }
    Ref<Object> safeArea() const { return m_safeArea ? &m_safeArea->object() : nullptr; }
    UiRect& rtSafeArea() const { return safeArea()->rect(); }

private:
    int m_layer = 0;
    Ref<Canvas> m_canvas;
    Ref<SafeArea> m_safeArea;
};

// A scene's canvases: one for each layer, and one for message boxes.
class UICanvasGroup {
public:
    static void describe(Fields<UICanvasGroup>& f);

    void initialize();

    // The first of the list when none serves that layer.
    const UICanvas& getCanvas(IntKey layer) const;
    // Of the lowest and of the highest layer.
    const UICanvas& getFirstCanvas() const { return at(m_firstCanvasIndex); }
    const UICanvas& getLastCanvas() const { return at(m_lastCanvasIndex); }
    Ref<Object> getSafeArea(IntKey layer) const { return getCanvas(layer).safeArea(); }
    Ref<Object> getFirstSafeArea() const { return getFirstCanvas().safeArea(); }
    Ref<Object> getLastSafeArea() const { return getLastCanvas().safeArea(); }
    int getMsgBoxLayer() const { return m_msgBox.layer(); }
    Ref<Object> getMsgBoxSafeArea() const { return m_msgBox.safeArea(); }

private:
    const UICanvas& at(std::size_t index) const;

    std::vector<UICanvas> m_canvases;
    UICanvas m_msgBox;
    std::size_t m_firstCanvasIndex = 0;
    std::size_t m_lastCanvasIndex = 0;
};

} // namespace Zelnor
