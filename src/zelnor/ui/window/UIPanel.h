#pragma once

#include "zelnor/ui/window/UIWidget.h"

namespace Zelnor {

struct UIPanelData : UIWidgetData {};

// A widget outside the window stack, held under its object's name.
class UIPanel : public UIWidget {
public:
    void open() override;
    using UIWidget::onClose;
    void onClose() override;
    void onAnimationCloseEndEvent() override { leave(); }

private:
    void leave();
};

} // namespace Zelnor
