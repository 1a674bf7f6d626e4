/*
 * Declares the result window for opened treasure bags and the record that carries the results to
 * it; the cell type takes all its behaviour from UIItem.
 */
#pragma once

#include "game/common/ItemResults.h"
#include "game/ui/common/widget/UIItem.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

struct UIAFKTreasureBagResultWindowData : UIGameWindowData {
    AddItemResults addItemResults;
};

class UIAFKTreasureBagResultItem : public UIItem {};

// What the opened bags held.
class UIAFKTreasureBagResultWindow : public UIGameWindow {
public:
    static void describe(Fields<UIAFKTreasureBagResultWindow>& f) {
        f("m_items", &UIAFKTreasureBagResultWindow::m_items);
    }

    void initialize(const UIWidgetData& data) override;

private:
    Ref<Object> m_items;
};

} // namespace Game
