/*
 * Opens the window that lists what treasure bags gave and fills it. openTreasureBagResultWindow
 * puts the results into the window's data record, and initialize reads them back from there to
 * build one cell for each item result.
 */
#include "game/ui/afk/UIAFKTreasureBagResultWindow.h"

#include "game/helper/GameResourceHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/shop/Orders.h"

namespace Game {

REGISTER_COMPONENT(UIAFKTreasureBagResultItem);
REGISTER_COMPONENT(UIAFKTreasureBagResultWindow);

void GameUIHelper::openTreasureBagResultWindow(const AddItemResults& addItemResults) {
    const auto data = makeWindowData<UIAFKTreasureBagResultWindowData>(eResource::UIAFKTreasureBagResultWindow);
    data->addItemResults = addItemResults;
    openGameWindow(data);
}

// The data has to be the record made above, as it is read as that type. Currencies go to
// showCurrencies before the item cells are parented to the same m_items; an empty result list adds
// no cells.
void UIAFKTreasureBagResultWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const AddItemResults& received = data.as<UIAFKTreasureBagResultWindowData>().addItemResults;
    showCurrencies(received, m_items);
    for (const auto& result : received.results) {
        const auto cell = GameResourceHelper::getInstance()->instantiate<UIAFKTreasureBagResultItem>(
            eResource::UIAFKTreasureBagResultItem);
        UIHelper::setParent(m_items, cell->object(), SetParentOption::notFullAndReset());
        cell->initialize(result.item->id(), result.itemAddCount, result.isNew);
    }
}

} // namespace Game
