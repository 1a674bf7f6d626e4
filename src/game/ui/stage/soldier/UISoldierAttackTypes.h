#pragma once

#include "game/common/EntityEnums.h"
#include "zelnor/ui/button/UIToggleButton.h"

namespace Game {

using namespace Zelnor;

// Orders all soldiers to hold, attack or defend. A toggle's id is its eSoldierAction.
class UISoldierAttackTypes : public Component {
public:
    static void describe(Fields<UISoldierAttackTypes>& f);

    void initialize();
    void onResponse(int buttonId) { setSoldierAction(static_cast<eSoldierAction>(buttonId)); }
    void setSoldierAction(eSoldierAction soldierAction) { requestSetSoldierAction(soldierAction); }

private:
    void requestSetSoldierAction(eSoldierAction soldierAction);

    Ref<UIToggleButtonGroup> m_toggleButtonGroup;
    eSoldierAction m_soldierAction = eSoldierAction::Idle;
};

} // namespace Game
