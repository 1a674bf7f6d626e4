#include "zelnor/ui/window/UIPanel.h"

#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UIPanel);

void UIPanel::open() {
    UIWidget::open();
    setMotion(openMotion());
}

void UIPanel::onClose() {
    if (isAnimator())
        setMotion(closeMotion());
    else
        leave();
}

void UIPanel::leave() {
    // Once it is disposed, its name may be another panel's.
    if (!object().isDoomed())
        UIHelper::instance()->disposePanel(object().name());
}

} // namespace Zelnor
