/*
 * Drives the repair and undeploy buttons of a tower's panel. Both are set up through initialize()
 * and remember the tower by uuid. For a repair, the price worked out at setup is kept in
 * m_outOfCurrencyButton and read back for the request; a successful answer restores the tower,
 * posts the new mineral amount and runs the callback. Undeploying shows the refund here but leaves
 * the request, callback included, to GameLocalDataHelper.
 */
#include "game/ui/stage/tower/TowerPanelButtons.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/building/OurTower.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/TowerPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/stage/StageScreenAids.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UITowerPanelRepair);
REGISTER_COMPONENT(UITowerPanelUndeploy);

void UITowerPanelRepair::describe(Fields<UITowerPanelRepair>& f) {
    using Self = UITowerPanelRepair;
    f("m_repairIcon", &Self::m_repairIcon)("m_rebuildIcon", &Self::m_rebuildIcon)("m_warning", &Self::m_warning);
    f("m_button", &Self::m_button)("m_outOfCurrencyButton", &Self::m_outOfCurrencyButton);
    f.method("onClick", &Self::onClick);
}

void UITowerPanelRepair::onCreated() {
    registMessage(eUIMessage::UpdateCurrency, &UITowerPanelRepair::onUpdateCurrency);
}

void UITowerPanelRepair::initialize(bool isDead, int mapPointId, Uuid towerUuid, int repairMineral,
                                    float healthPercenage, UICallback callback) {
    m_mapPointId = mapPointId;
    m_towerUuid = towerUuid;
    m_callback = std::move(callback);
    setRepairMineral(isDead, repairMineral);
    if (isDead)
        m_warning->setActive(false);
    else
        setActiveWarning(healthPercenage);
    // Looks the tower up through m_towerUuid, so that field has to be set by now.
    checkEnableRepair();
    setIcon(isDead);
}

// A wreck costs a percentage of the repair price, rounded down by the integer division: with a
// setting of 50, a price of 75 becomes 75 * 50 / 100 = 37.
int UITowerPanelRepair::calcRepairMineral(bool isDead, int repairMineral) {
    const int percent = gameSettingValue(GameSettingRow::eType::TowerReconstructionCostPercentage);
    return isDead ? repairMineral * percent / 100 : repairMineral;
}

// Looked up anew at each call, because the tower may go while the panel is still open; the result
// is then null.
Ref<OurTower> UITowerPanelRepair::tower() const {
    return EntityHelper::instance()->getEntity<OurTower>(m_towerUuid);
}

void UITowerPanelRepair::onUpdateCurrency(eCurrency currencyType) {
    if (currencyType == eCurrency::Mineral)
        checkEnableRepair();
}

void UITowerPanelRepair::checkEnableRepair() {
    // A wreck can be rebuilt whatever its stats say, while a standing tower must have lost some
    // health. The price plays no part here.
    m_button->setInteractable(tower() && (tower()->isDead() || !tower()->stats().isFullHealth()));
}

void UITowerPanelRepair::setRepairMineral(bool isDead, int repairMineral) {
    m_outOfCurrencyButton->setNeedCurrency(eCurrency::Mineral, calcRepairMineral(isDead, repairMineral));
}

void UITowerPanelRepair::setActiveWarning(float healthPercenage) {
    // The setting is a percentage and healthPercenage a fraction: 25 becomes 0.25, and a tower at
    // exactly a quarter of its health already shows the warning.
    const float percent = rowOf<GameSettingRow>(GameSettingRow::eType::TowerHealthWarningPercentage)->toFloatValue();
    m_warning->setActive(healthPercenage <= percent * 0.01f);
}

void UITowerPanelRepair::setIcon(bool isDead) {
    m_repairIcon->setActive(!isDead);
    m_rebuildIcon->setActive(isDead);
}

void UITowerPanelRepair::requestRepairTower() {
    // The button may still be on from before the tower went.
    if (!tower())
        return checkEnableRepair();
    // needValue() gives back the price stored by setRepairMineral(), so a wreck is charged the
    // percentage and not the plain repair price.
    const Req_RepairTower request{.mapPointId = m_mapPointId,
                                  .repairMineral = static_cast<int>(m_outOfCurrencyButton->needValue())};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_RepairTower& res) {
        if (!res.isSuccess())
            return;
        // One request serves both cases. The tower's state when the answer arrives decides between
        // them, not the isDead once given to initialize().
        if (tower()->isDead())
            tower()->setResurrection();
        else
            tower()->restoreHealth(false);
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral, object());
        // Has to follow the restoring above, since it reads the tower's health to decide whether
        // the button stays on.
        checkEnableRepair();
        m_warning->setActive(false);
        callIfSet(m_callback);
    });
}

void UITowerPanelUndeploy::describe(Fields<UITowerPanelUndeploy>& f) {
    f("m_refundMineral", &UITowerPanelUndeploy::m_refundMineral);
    f.method("onClick", &UITowerPanelUndeploy::onClick);
}

void UITowerPanelUndeploy::initialize(const OurTower& tower, int mapPointId, UICallback callback) {
    m_isDead = tower.isDead();
    m_towerUuid = tower.uuid();
    m_orderMineral = tower.orderMineral();
    m_mapPointId = mapPointId;
    m_callback = std::move(callback);
    // Reads m_isDead and m_orderMineral, so both must be filled before this call.
    setRefundMineral(tower);
}

void UITowerPanelUndeploy::setRefundMineral(const OurTower& tower) {
    // A wreck, or a tower that cost nothing, brings no refund, and the table row is not consulted
    // for it.
    const bool isWorthless = m_isDead || m_orderMineral <= 0;
    const int refund = isWorthless ? 0 : rowOf<TowerRow>(tower.id())->getRefundMineral(m_orderMineral);
    m_refundMineral->text = "+" + StringHelper::toString(refund, "N0");
}

void UITowerPanelUndeploy::onClick() {
    GameLocalDataHelper::getInstance()->requestUndeployTower(m_towerUuid, m_mapPointId, m_isDead, object(),
                                                             m_orderMineral, m_callback);
}

} // namespace Game
