/*
 * Turns pointer events on a handle into moves of the panel, held within the screen, and into fold
 * toggles. A release that ends a drag must not fold the panel, so onPointerUp returns while
 * m_isDraging is set; this needs the release to arrive before onDragEnd clears the flag.
 */
#include "zelnor/ui/motion/UIDragWidget.h"

#include "engine/render/Screen.h"
#include "engine/scene/UiRect.h"
#include "zelnor/common/Callback.h"
#include "zelnor/common/Logx.h"

namespace Zelnor {

REGISTER_COMPONENT(UIDragWidget);

void UIDragWidget::describe(Fields<UIDragWidget>& f) {
    f("m_parent", &UIDragWidget::m_parent)("m_draggingPlane", &UIDragWidget::m_draggingPlane);
}

void UIDragWidget::onDragBegin(const PointerEvent& event) {
    m_isDraging = true;
    // Keeps the panel from jumping to the pointer: grabbed at x 500 with the panel at 460, the
    // difference is 40, and a pointer at 600 puts the panel at 560.
    m_diffDragPoint = event.position - Vec2(event.hit.camera->worldToScreen(m_parent->position()));
    m_parentHalfSize = m_parent->rect().size() / 2.f;
    onDragMove(event);
}

void UIDragWidget::onDragMove(const PointerEvent& event) {
    const Vec2 highest = Vec2(service<Screen>().size) - m_parentHalfSize;
    // On a screen 1000 wide, a half size of 100 holds x between 100 and 900.
    const Vec2 screen = glm::min(glm::max(event.position - m_diffDragPoint, m_parentHalfSize), highest);
    const Object& plane = m_draggingPlane ? *m_draggingPlane : *m_parent;
    if (const auto local = event.toLocal(plane, screen))
        m_parent->setPosition(plane.toWorld({*local, 0}));
}

void UIDragWidget::onPointerUp(const PointerEvent&) {
    if (m_isDraging)
        return;
    m_isFoldOut = !m_isFoldOut;
    // A copy is called, so the callback may replace itself through setFoldCallback while it runs.
    callIfSet(std::function(m_foldCallback), m_isFoldOut);
}

void UIDragWidget::setDraggingPlane(Ref<Object> draggingPlane) {
    Logx::assertTrue(static_cast<bool>(draggingPlane), "draggingPlane is null");
    m_draggingPlane = draggingPlane;
}

void UIDragWidget::setFoldCallback(std::function<void(bool)> callback, bool defaultValue) {
    m_foldCallback = std::move(callback);
    m_isFoldOut = defaultValue;
}

} // namespace Zelnor
