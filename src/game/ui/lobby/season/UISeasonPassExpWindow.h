/*
 * Declares a window, its scroll view and the view's items, which together list sources of season
 * experience. The view passes each item a small Data holding a table id, and the item resolves
 * that id to its name and amount.
 */
#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

class UISeasonPassExpScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        // Must be set to an existing row's id before the item is initialized, as the item looks
        // its row up by it.
        int seasonPassExpId = 0;
    };

    static void describe(Fields<UISeasonPassExpScrollItem>& f) {
        f("m_name", &UISeasonPassExpScrollItem::m_name)("m_exp", &UISeasonPassExpScrollItem::m_exp);
    }

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;

private:
    Ref<Label> m_name;
    Ref<Label> m_exp;
};

class UISeasonPassExpScrollView : public UIScrollView {
public:
    void initialize(const BaseData& data) override;
};

// Lists what earns season points.
class UISeasonPassExpWindow : public UIGameWindow {
public:
    static void describe(Fields<UISeasonPassExpWindow>& f) { f("m_scrollView", &UISeasonPassExpWindow::m_scrollView); }

    void initialize(const UIWidgetData& data) override;

private:
    Ref<UISeasonPassExpScrollView> m_scrollView;
};

} // namespace Game
