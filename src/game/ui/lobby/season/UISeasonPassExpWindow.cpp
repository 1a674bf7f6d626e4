/*
 * Fills a window with a scrolling list of the ways to earn season experience. The window starts
 * its scroll view, which adds one entry per table row, and each entry looks its row up again by id
 * to write its texts.
 */
#include "game/ui/lobby/season/UISeasonPassExpWindow.h"

#include "game/table/GameTableHelper.h"
#include "game/table/lobby/SeasonPassTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UISeasonPassExpWindow);
REGISTER_COMPONENT(UISeasonPassExpScrollView);
REGISTER_COMPONENT(UISeasonPassExpScrollItem);

void UISeasonPassExpWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_scrollView->initialize({});
}

void UISeasonPassExpScrollView::initialize(const BaseData&) {
    for (const int id : tableOf<SeasonPassExpTable>().getSortIds()) {
        // Only the id travels with the entry; name and amount are read when the item is
        // initialized.
        UISeasonPassExpScrollItem::Data item;
        item.seasonPassExpId = id;
        addItem(item);
    }
}

void UISeasonPassExpScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    const auto row = rowOf<SeasonPassExpRow>(data.as<Data>().seasonPassExpId);
    m_name->text = StringHelper::get(row->nameId());
    // An amount of 50 appears as "+50".
    m_exp->text = formatText("+{0}", row->exp());
}

} // namespace Game
