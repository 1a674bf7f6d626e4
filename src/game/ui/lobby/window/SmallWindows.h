#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/pool/PoolObject.h"

namespace Game {

class UIItem;

// An item and its description.
class UIItemDescWindow : public UIGameWindow {
public:
    static void describe(Fields<UIItemDescWindow>& f);

    void initialize(const UIWidgetData& data) override;

private:
    void setDesc(int itemId);

    Ref<UIItem> m_item;
    Ref<Label> m_desc;
};

// Advises a player who has lost to upgrade.
class UIUpgradeTipWindow : public UIGameWindow {
public:
    static void describe(Fields<UIUpgradeTipWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onClose() override;

private:
    void loadSoldierModel();
    void disposeSoldierModel();

    int m_soldierId = 1;
    Ref<Object> m_model;
    Ref<PoolObject> m_soldierModel;
};

// Offers to cut the hero's rest short and enter the idle mode.
class UIStartAFKNowWindow : public UIGameWindow {
public:
    static void describe(Fields<UIStartAFKNowWindow>& f) { f.method("onAd", &UIStartAFKNowWindow::onAd); }

    void onAd();
};

} // namespace Game
