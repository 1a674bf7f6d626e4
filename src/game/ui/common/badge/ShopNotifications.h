#pragma once

#include "game/ui/common/badge/UIGameNotification.h"

namespace Game {

// Lit while the general shop has wares that the player has not seen.
class UIGenralShopAutoRenewalNotification : public UIGameNotification {
    void ask() override;
};

// Lit while a package has not been looked at.
class UIPackageShopRewardNotification : public UIGameNotification {
    void ask() override { askPackageShop(); }
};

// Either of those, for the shop's own button. It keeps asking, as wares are renewed by the clock.
class UIShopNotification : public UIGameNotification {
public:
    static void describe(Fields<UIShopNotification>& f) { f("m_updateTime", &UIShopNotification::m_updateTime); }

private:
    void ask() override;
    void askShops();
    Routine coUpdate();

    float m_updateTime = 60;
    RoutineHandle m_coUpdate;
};

} // namespace Game
