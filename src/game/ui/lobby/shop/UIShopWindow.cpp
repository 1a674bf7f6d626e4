/*
 * Opens the store on the tab asked for, and builds a tab's content when it is first selected.
 */
#include "game/ui/lobby/shop/UIShopWindow.h"

namespace Game {

REGISTER_COMPONENT(UIShopWindow);

void UIShopWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    m_tab->initialize({});
    selectTab(data.as<UIShopWindowData>().shop);
}

void UIShopContent::select() {
    UITabContent::select();
    // The flag is set before initialize runs, so a later or nested select does not build the
    // content twice.
    if (!std::exchange(m_isInitalized, true))
        initialize();
}

} // namespace Game
