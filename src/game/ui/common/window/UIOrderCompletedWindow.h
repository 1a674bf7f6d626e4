/*
 * Declares a window that shows one item with its count, together with the data its opener fills
 * in.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

// The opener has to set the item id, since the icon is taken from that item's table row.
struct UIOrderCompletedWindowData : UIGameWindowData {
    int itemId = 0;
    int itemCount = 0;
};

// Shows what a purchase brought.
class UIOrderCompletedWindow : public UIGameWindow {
public:
    static void describe(Fields<UIOrderCompletedWindow>& f) {
        f("m_itemIcon", &UIOrderCompletedWindow::m_itemIcon)("m_itemCount", &UIOrderCompletedWindow::m_itemCount);
    }

    void initialize(const UIWidgetData& data) override;

private:
    Ref<Image> m_itemIcon;
    Ref<Label> m_itemCount;
};

} // namespace Game
