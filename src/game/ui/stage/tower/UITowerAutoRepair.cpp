/*
 * Switches automatic tower repair on and off and carries it out. Each change goes through
 * setStatus(), which records it in StageHelper, announces it, recolours the button and starts or
 * stops the routine. While it runs, the routine repairs at most one tower per round, the cheapest
 * that qualifies, and then waits. beginBattle() separately shows a tip in the early stages.
 */
#include "game/ui/stage/tower/UITowerAutoRepair.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/building/OurTower.h"
#include "game/map/GameMap.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/TowerPackets.h"
#include "game/settings/GameSettings.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UITowerAutoRepair);

namespace {

int thresholdPercent() {
    return gameSettingValue(GameSettingRow::eType::TowerAutoRepairPercentage);
}

} // namespace

void UITowerAutoRepair::describe(Fields<UITowerAutoRepair>& f) {
    using Self = UITowerAutoRepair;
    f("effector", &Self::effector)("m_text", &Self::m_text)("m_icon", &Self::m_icon)("m_bg", &Self::m_bg);
    f("m_auto", &Self::m_auto)("m_manual", &Self::m_manual);
    f("m_autoRepairInterval", &Self::m_autoRepairInterval)("m_toolTip", &Self::m_toolTip);
    f.method("onToggle", &Self::onToggle);
}

void UITowerAutoRepair::initialize() {
    const bool hasSites = GameMap::instance()->getPointCount(eMapPointType::Tower) > 0;
    // A map without tower sites hides the button, and beginBattle() later reads that active state
    // to skip the tip.
    object().setActive(hasSites);
    if (hasSites)
        setStatus(eTowerAutoRepairStatus::Manual);
}

void UITowerAutoRepair::beginBattle() {
    if (object().isActive())
        showToolTip();
}

void UITowerAutoRepair::onToggle() {
    using enum eTowerAutoRepairStatus;
    setStatus(StageHelper::instance().towerAutoRepairStatus() == Auto ? Manual : Auto);
}

void UITowerAutoRepair::setStatus(eTowerAutoRepairStatus status) {
    // onToggle() reads the status back from StageHelper, so it has to be stored there for the next
    // tap to flip it.
    StageHelper::instance().setTowerAutoRepairStatus(status);
    sendMessage(eUIMessage::SetTowerAutoRepairStatus, status);
    const bool isAuto = status == eTowerAutoRepairStatus::Auto;
    setStatus(isAuto ? m_auto : m_manual, isAuto);
    if (isAuto)
        startAutoRepair();
    else
        stopAutoRepair();
}

void UITowerAutoRepair::setStatus(const Status& status, bool isActiveEffect) {
    m_icon->color = status.iconColor;
    m_text->color = status.textColor;
    m_bg->color = status.bgColor;
    setActiveIfSet(effector, isActiveEffect);
}

void UITowerAutoRepair::startAutoRepair() {
    // The handle doubles as the running mark: it keeps a second routine from starting beside the
    // first, and must be empty again after a stop for Auto to work once more.
    if (!m_coAutoRepair)
        m_coAutoRepair = startRoutine(coAutoRepair());
}

Routine UITowerAutoRepair::coAutoRepair() {
    // Turned from a percentage into a fraction once, when the routine starts: 50 becomes 0.5.
    const float threshold = static_cast<float>(thresholdPercent()) * 0.01f;
    while (true) {
        // Comes before the wait, so switching to Auto tries a repair at once.
        repairCheapest(threshold);
        co_await waitSeconds(m_autoRepairInterval);
    }
}

void UITowerAutoRepair::repairCheapest(float threshold) {
    auto towers = EntityHelper::instance()->findEntities<OurTower>(eEntity::Tower);
    // Wrecks and towers under construction are left out, as are those above the threshold. At 0.5,
    // a tower with exactly half its health stays in and one with 0.6 is dropped.
    std::erase_if(towers, [&](const Ref<OurTower>& tower) {
        return tower->isDead() || tower->isConstructing() || tower->getHealthPercentage() > threshold;
    });
    // std::ranges::min must not be given an empty range.
    if (towers.empty())
        return;
    // Pairs compare by cost first and by health on a tie: of towers at cost 20 with health 300,
    // cost 20 with health 100 and cost 35 with health 10, the second is chosen.
    const Ref<OurTower> first = std::ranges::min(towers, {}, [](const Ref<OurTower>& tower) {
        return std::pair(tower->repairMineral(), tower->stats().health());
    });
    // If even the cheapest is too dear, no other could be paid for, so the round ends. The
    // callback uses the local variable first by reference and so must run before this method
    // returns.
    GameLocalDataHelper::getInstance()->requestGetCurrency(eCurrency::Mineral, [&](std::int64_t minerals) {
        if (minerals >= first->repairMineral())
            requestRepairTower(*first);
    });
}

void UITowerAutoRepair::requestRepairTower(OurTower& tower) {
    const Req_RepairTower request{.mapPointId = tower.mapPointId(), .repairMineral = tower.repairMineral()};
    GameLocalDataHelper::getInstance()->request(request, [&](const Res_RepairTower& res) {
        if (!res.isSuccess())
            return;
        // Health is restored only after the request has succeeded, so a refused payment heals
        // nothing.
        tower.restoreHealth(true);
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral, object());
    });
}

void UITowerAutoRepair::showToolTip() {
    // The limit itself is included: with a value of 5, stage 5 still shows the tip and stage 6
    // does not.
    if (StageHelper::instance().stageId() <= GameSettings::instance()->battle().towerAutoRepairShowStage)
        startRoutine(coShowToolTip());
}

Routine UITowerAutoRepair::coShowToolTip() {
    // The delay runs inside the routine, so beginBattle() returns without waiting for it.
    co_await waitSeconds(m_toolTip.showDelay);
    GameUIHelper::getInstance()->loadToolTip(
        m_toolTip.rootObject, {.text = StringHelper::get("tower_auto_repair_tooltip", thresholdPercent()),
                               .anchor = UIToolTip::eArrowAnchor::LB,
                               .closeType = UIToolTip::eClose::Timer,
                               .closeTime = m_toolTip.showTime});
}

} // namespace Game
