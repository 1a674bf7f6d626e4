/*
 * Turns presses and drags on the widget into a direction and a length for moveStick. A press fixes
 * the widget's centre and the pointer's offset from it, and drags are measured against both. A
 * release only clears the flag and recentres the stick; the next frame then reports zero.
 */
#include "zelnor/ui/motion/UIStickController.h"

#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIStickController);

void UIStickController::onCreated() {
    m_radius = object().addRect().size().x / 2;
}

void UIStickController::onStarted() {
    m_rtCanvas = UIHelper::instance()->canvasGroup().getLastCanvas().rtCanvas().object();
}

void UIStickController::onFrame() {
    if (!m_isDown)
        moveStick(Vec3(0), 0);
}

Vec3 UIStickController::fromCentre(Vec2 screen) const {
    return GraphicHelper::screenToCanvasPosition(m_rtCanvas->rect(), screen) - m_canvasPosition;
}

void UIStickController::onPointerDown(const PointerEvent& event) {
    // At every press, since resizing the window moves the centre.
    m_canvasPosition =
        GraphicHelper::screenToCanvasPosition(m_rtCanvas->rect(), event.hit.camera->worldToScreen(object().position()));
    m_isDown = true;
    m_downOffset = fromCentre(event.position);
}

void UIStickController::onPointerUp(const PointerEvent&) {
    m_isDown = false;
    m_stick->setLocalPosition(Vec3(0));
}

void UIStickController::onDragMove(const PointerEvent& event) {
    if (!m_isDown)
        return;
    const Vec3 offset = fromCentre(event.position);
    // The stick is placed from the centre, the pull from the press: with a radius of 40, a press
    // at 30 and a drag to 60 put the stick at 40 and give a pull of 30.
    m_stick->setLocalPosition(moveTowards(Vec3(0), offset, m_radius));
    const Vec3 pull = offset - m_downOffset;
    moveStick(normalized(pull), glm::length(pull));
}

} // namespace Zelnor
