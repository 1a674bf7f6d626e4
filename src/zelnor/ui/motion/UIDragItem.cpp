/*
 * Keeps a dragged icon under the pointer while it is held, and disposes of the icon on release.
 * initialize() has to come first: it puts the icon into the safe area of the last canvas and sets
 * m_rtCanvas, without which moveToPointer does nothing.
 */
#include "zelnor/ui/motion/UIDragItem.h"

#include "engine/input/Input.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIDragItem);

void UIDragItem::initialize() {
    const UICanvas& canvas = UIHelper::instance()->canvasGroup().getLastCanvas();
    m_rtCanvas = canvas.rtCanvas().object();
    UIHelper::setParent(canvas.safeArea(), object(), SetParentOption::notFullAndReset());
    moveToPointer();
}

void UIDragItem::onFrame() {
    if (service<Input>().isPointerHeld())
        moveToPointer();
    else if (service<Input>().isPointerReleased())
        Dispose();
}

void UIDragItem::moveToPointer() {
    if (m_rtCanvas)
        object().setLocalPosition(
            GraphicHelper::screenToCanvasPosition(m_rtCanvas->rect(), service<Input>().pointerPosition()));
}

} // namespace Zelnor
