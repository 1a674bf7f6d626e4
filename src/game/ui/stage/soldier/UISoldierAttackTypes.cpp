/*
 * Lets the player give one standing order to the soldiers through a group of toggles. The current
 * order is requested at the start and selects the matching toggle. A press sends the new order,
 * which reaches the soldiers only after a successful response.
 */
#include "game/ui/stage/soldier/UISoldierAttackTypes.h"

#include "game/entity/EntityHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/BattlePackets.h"
#include "game/world/StageHelper.h"

namespace Game {

REGISTER_COMPONENT(UISoldierAttackTypes);

void UISoldierAttackTypes::describe(Fields<UISoldierAttackTypes>& f) {
    f("m_toggleButtonGroup", &UISoldierAttackTypes::m_toggleButtonGroup);
    f.method("onResponse", &UISoldierAttackTypes::onResponse);
}

void UISoldierAttackTypes::initialize() {
    // A stage without the soldier entrance hides the control and requests nothing.
    if (!StageHelper::instance().isEntranceObject(eStageEntranceObject::Soldier))
        return object().setActive(false);
    GameLocalDataHelper::getInstance()->request(Req_GetSoldierAction{}, [this](const Res_GetSoldierAction& res) {
        if (!res.isSuccess())
            return;
        m_soldierAction = res.soldierAction;
        m_toggleButtonGroup->initialize(toInt(m_soldierAction));
    });
}

void UISoldierAttackTypes::requestSetSoldierAction(eSoldierAction soldierAction) {
    const Req_SetSoldierAction req{.soldierAction = soldierAction};
    GameLocalDataHelper::getInstance()->request(req, [&](const Res_SetSoldierAction& res) {
        // On failure both the stored order and the soldiers keep the previous one.
        if (!res.isSuccess())
            return;
        m_soldierAction = soldierAction;
        EntityHelper::instance()->setSoldierAction(soldierAction);
    });
}

} // namespace Game
