#pragma once

#include "game/common/ItemEnums.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/tab/UITab.h"
#include "zelnor/ui/tab/UITabContent.h"

namespace Game {

// The lobby's store: a tab for each eShop.
class UIShopWindow : public UIGameWindow, public IShopWindow {
public:
    static void describe(Fields<UIShopWindow>& f) { f("m_tab", &UIShopWindow::m_tab); }

    void initialize(const UIWidgetData& data) override;
    void selectTab(eShop shop) override { m_tab->selectTab(shop); }

private:
    Ref<UITab> m_tab;
};

// The content of one of its tabs, which is built when it is first shown.
class UIShopContent : public UITabContent {
public:
    static void describe(Fields<UIShopContent>& f) { f("m_shopType", &UIShopContent::m_shopType); }

    void select() override;
    eShop shopType() const { return m_shopType; }

protected:
    using UITabContent::initialize;
    virtual void initialize() = 0;

private:
    eShop m_shopType = eShop::Gold;
    bool m_isInitalized = false;
};

} // namespace Game
