/*
 * Keeps the energy display up to date and, during battle, asks for one point each time the gauge
 * fills. The count is never raised here: a request goes out, and the number changes when a refresh
 * message arrives. Level and charge bonus together set the charge time, which the running clock
 * reads on each frame.
 */
#include "game/ui/stage/energy/UIChargeEnergyGauge.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalStage.h"
#include "game/server/packet/BattlePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/world/StageHelper.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIChargeEnergyGauge);

void UIChargeEnergyGauge::describe(Fields<UIChargeEnergyGauge>& f) {
    using Self = UIChargeEnergyGauge;
    f("m_energyCount", &Self::m_energyCount)("m_chargeSpeed", &Self::m_chargeSpeed)("m_chargeGauge",
                                                                                    &Self::m_chargeGauge);
}

void UIChargeEnergyGauge::onCreated() {
    registMessage(eUIMessage::RefreshEnergy, &UIChargeEnergyGauge::onRefreshEnergy);
    registMessage(eUIMessage::UpdateEnergyChargeTime, &UIChargeEnergyGauge::setChargeTime);
    registMessage(eUIMessage::UpgradeEnergy, &UIChargeEnergyGauge::setEnergyLevel);
    registMessage(eUIMessage::UpdateMaxEnergy, &UIChargeEnergyGauge::onUpdateMaxEnergy);
}

void UIChargeEnergyGauge::initialize(int energy) {
    // The maximum is needed first because the count's text includes it. If the request fails, the
    // rest of the setup is skipped.
    requestGetMaxEnergy([&] {
        if (!StageHelper::instance().isEntranceObject(eStageEntranceObject::Soldier)) {
            // Without soldiers there is nothing to spend energy on. The hidden gauge stops
            // listening, and startUpdate later refuses to run on it.
            unregistMessages();
            return object().setActive(false);
        }
        setEnergyCount(energy);
        m_chargeGauge->setValue(0, 0);
        requestGetEnergyLevel([this](int energyLevel) { setEnergyLevel(energyLevel); });
    });
}

void UIChargeEnergyGauge::requestGetMaxEnergy(const std::function<void()>& callback) {
    GameLocalDataHelper::getInstance()->request(Req_GetStage{}, [&](const Res_GetStage& res) {
        if (!res.isSuccess())
            return;
        m_maxEnergy = res.stage->maxEnergy();
        callback();
    });
}

void UIChargeEnergyGauge::requestGetEnergyLevel(const std::function<void(int)>& callback) {
    GameLocalDataHelper::getInstance()->request(Req_GetEnergyLevel{}, [&](const Res_GetEnergyLevel& res) {
        if (res.isSuccess())
            callback(res.energy->level());
    });
}

void UIChargeEnergyGauge::onUpdateMaxEnergy(int maxEnergy) {
    m_maxEnergy = maxEnergy;
    // The count is unchanged, but its text shows the maximum too and must be written again.
    setEnergyCount(m_curEnergy);
}

std::string UIChargeEnergyGauge::countText(int count, int maxEnergy) {
    return formatText("{0}<size=20><color=#EDADFF>/{1}</color></size>", count, maxEnergy);
}

void UIChargeEnergyGauge::setEnergyCount(int count) {
    m_curEnergy = count;
    m_energyCount->text = countText(count, m_maxEnergy);
}

void UIChargeEnergyGauge::setEnergyLevel(int energyLevel) {
    m_energyLevel = energyLevel;
    setChargeTime();
}

// Also runs by itself when only the bonus changes, using the level kept from last time.
void UIChargeEnergyGauge::setChargeTime() {
    m_chargeTime = rowOf<EnergyUpgradeRow>(m_energyLevel)->getChargeTime(StageHelper::instance().addEnergyPerSecond());
    // Turns seconds per point into points per second: a charge time of 0.5 shows as 2.
    m_chargeSpeed->text = StringHelper::get("charge_speed", 1 / m_chargeTime);
}

void UIChargeEnergyGauge::startCharge() {
    requestGetEnergyLevel([this](int energyLevel) { startUpdate(energyLevel); });
}

void UIChargeEnergyGauge::startUpdate(int energyLevel) {
    if (!object().isActive())
        return;
    // Starting twice must leave one clock; two would ask for points at double the rate.
    stopUpdate();
    setEnergyLevel(energyLevel);
    m_coUpdate = startRoutine(coUpdate());
}

Routine UIChargeEnergyGauge::coUpdate() {
    for (;;) {
        // A full gauge waits here and asks for nothing until energy is spent or the maximum rises.
        while (isMaxEnergy())
            co_await nextFrame();
        // The charge time is compared afresh each frame, so an upgrade shortens the point already
        // under way. With 1 second per point and frames of 0.4, the third frame brings elapsed to
        // 1.2 and the point is asked for. Because of the <=, even a time of 0 waits one frame.
        for (float elapsed = 0; elapsed <= m_chargeTime;) {
            elapsed += TimeHelper::deltaTime();
            m_chargeGauge->setValue(elapsed, m_chargeTime);
            co_await nextFrame();
        }
        GameLocalDataHelper::getInstance()->requestChargeEnergy(1);
    }
}

} // namespace Game
