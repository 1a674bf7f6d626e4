#pragma once

#include "game/common/EntityEnums.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

// What the shared UI needs of the lobby's windows, to which it sends the player.

struct UIShopWindowData : UIGameWindowData {
    // The tab that is shown first.
    eShop shop = eShop::Draw;
};

class IShopWindow {
public:
    virtual ~IShopWindow() = default;
    virtual void selectTab(eShop shop) = 0;
};

struct UIOrganizeWindowData : UIGameWindowData {
    // None shows the overview only.
    eEntity showOrganizeEntityType = eEntity::None;
};

NAMED_ENUM(eMissionTab, DailyMission, WeeklyMission, AccountMission, SeasonPass);

struct UIMissionWindowData : UIGameWindowData {
    eMissionTab tab = eMissionTab::DailyMission;
};

struct UIItemDescWindowData : UIGameWindowData {
    int itemId = 0;
};

} // namespace Game
