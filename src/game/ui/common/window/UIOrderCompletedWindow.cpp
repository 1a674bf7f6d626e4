/*
 * Fills the window with the icon and count of one item. The base class is initialized first, and
 * the opener must pass UIOrderCompletedWindowData, as the data is read as that type.
 */
#include "game/ui/common/window/UIOrderCompletedWindow.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"

namespace Game {

REGISTER_COMPONENT(UIOrderCompletedWindow);

void UIOrderCompletedWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& order = data.as<UIOrderCompletedWindowData>();
    m_itemIcon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<ItemRow>(order.itemId)->spriteId());
    m_itemCount->text = std::to_string(order.itemCount);
}

} // namespace Game
