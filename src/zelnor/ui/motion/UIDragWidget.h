#pragma once

#include "engine/ui/Pointer.h"

namespace Zelnor {

using namespace Engine;

// The handle of a panel: dragging moves the panel within the screen, and a tap folds it in or out.
class UIDragWidget : public Component, public PressListener, public DragListener {
public:
    static void describe(Fields<UIDragWidget>& f);

    void onDragBegin(const PointerEvent& event) override;
    void onDragMove(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { m_isDraging = false; }
    void onPointerUp(const PointerEvent&) override;

    void setDraggingPlane(Ref<Object> draggingPlane);
    void setFoldCallback(std::function<void(bool isFoldOut)> callback, bool defaultValue);

private:
    // The panel.
    Ref<Object> m_parent;
    // Unset, the panel's own.
    Ref<Object> m_draggingPlane;
    Vec2 m_diffDragPoint{0};
    Vec2 m_parentHalfSize{0};
    bool m_isDraging = false;
    bool m_isFoldOut = true;
    std::function<void(bool)> m_foldCallback;
};

} // namespace Zelnor
