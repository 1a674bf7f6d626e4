/*
 * Opens the upgrade panel of a tower and carries out its upgrades through the local data. The
 * opener takes a snapshot of the tower, initialize builds the rows from it, and the answer to the
 * first request fills in the level and the sell and repair buttons. After that the tower is looked
 * up by uuid each time it is needed, so its present state counts and not the snapshot. Requests
 * name the tower by its map point, while messages to the stage name it by uuid.
 */
#include "game/ui/stage/tower/UIUpgradeTowerPanel.h"

#include "game/entity/EntityHelper.h"
#include "game/entity/building/OurTower.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalTower.h"
#include "game/server/packet/TowerPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/world/StageHelper.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/message/ObjectMsgHelper.h"

namespace Game {

REGISTER_COMPONENT(UIUpgradeTowerPanel);

namespace {

int reductionPercent() {
    return StageHelper::instance().upgradeCostReduction().getPercent(eEntity::Tower);
}

} // namespace

void GameUIHelper::openUpgradeTowerPanel(const Tower& tower, Ref<Object> syncObject) {
    const auto data = std::make_shared<UIUpgradeTowerPanelData>();
    data->resourceId = eResource::UIUpgradeTowerPanel;
    data->syncObject = syncObject;
    data->stats = tower.stats();
    data->entityUuid = tower.uuid();
    data->towerId = tower.id();
    data->mapPointId = tower.mapPointId();
    data->isDead = tower.isDead();
    openGamePanel(data);
}

void UIUpgradeTowerPanel::Dispose() {
    // Undoes the mark set in initialize, before the base class disposes of the panel that sends
    // the messages.
    markTower(false);
    UIUpgradePanel::Dispose();
}

void UIUpgradeTowerPanel::initialize(const UIWidgetData& data) {
    // Must come first: it stores the uuid that tower() and markTower() use below.
    UIUpgradePanel::initialize(data);
    const auto& picked = data.as<UIUpgradeTowerPanelData>();
    m_mapPointId = picked.mapPointId;
    // Creates the rows that the answer to requestGetTower then updates, so it has to precede that
    // request.
    initStat(picked.stats, picked.isDead, boundTo(this, [this] { requestUpgradeTower(); }));
    requestGetTower(m_mapPointId);
    markTower(true);
}

// Null once the entity is gone, so callers check it or rely on an earlier check.
Ref<OurTower> UIUpgradeTowerPanel::tower() const {
    return EntityHelper::instance()->getEntity<OurTower>(entityUuid());
}

bool UIUpgradeTowerPanel::isEnableUpgrade() const {
    return tower() && !tower()->isDead();
}

// The two messages carry opposite flags: while the panel is open the attack range is on and the
// warning balloon off, and closing reverses both.
void UIUpgradeTowerPanel::markTower(bool isMarked) const {
    ObjectMsgHelper::instance()->sendMessage(OurTower::attackRangeMessageId, entityUuid(), isMarked);
    sendMessage(eUIMessage::SetActiveTowerWarningBalloon, entityUuid(), !isMarked);
}

void UIUpgradeTowerPanel::requestGetTower(int mapPointId) {
    const Req_GetStageTower request{.mapPointId = mapPointId};
    // Borrows mapPointId, a parameter, by reference, so it relies on the answer arriving before
    // this method returns.
    GameLocalDataHelper::getInstance()->request(request, [&](const Res_GetStageTower& res) {
        if (!res.isSuccess())
            return;
        const Ref<OurTower> built = tower();
        // Either side can be missing, the entity on the stage or its stored record; without both,
        // the level and the two buttons stay unset.
        if (!built || !res.tower)
            return Logx::error("The tower at map point {0} is gone", mapPointId);
        const OurTower& entity = *built;
        const UICallback close = boundTo(this, [this] { onClose(); });
        updateStats(entity.stats(), *res.tower);
        m_undeploy->initialize(entity, mapPointId, close);
        // Passes the entity's state as it is now and not picked.isDead, so the repair button works
        // from current health and cost.
        m_repair->initialize(entity.isDead(), mapPointId, entityUuid(), entity.repairMineral(),
                             entity.getHealthPercentage(), close);
    });
}

void UIUpgradeTowerPanel::requestUpgradeTower() {
    // Checked at the click, so a tower that has died or gone since the panel opened sends no
    // request.
    if (!isEnableUpgrade())
        return;
    const Req_UpgradeTower request{.mapPointId = m_mapPointId, .reductionPercent = reductionPercent()};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_UpgradeTower& res) {
        if (!res.isSuccess())
            return;
        // The entity takes the new level first, because the stats shown and the level sent below
        // are both read back from it.
        tower()->upgrade(res.tower->level(), res.tower->getStats(), res.cardIds);
        updateStats(tower()->stats(), *res.tower);
        sendMessage(eUIMessage::UpgradeTower, entityUuid(), tower()->level());
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.mineral);
    });
}

void UIUpgradeTowerPanel::updateStats(const EntityStats& stats, const LocalTower& tower) {
    const auto& levels = tableOf<TowerUpgradeTable>();
    // The maximum depends on the tower's id, and the cost on its id and current level. The row is
    // read at the maximum level as well, so the table must have one there.
    UIUpgradePanel::updateStats(stats, tower.level(), levels.getMaxLevel(tower.id()),
                                levels.findRow(tower.id(), tower.level())->getNeedMineral(reductionPercent()));
}

} // namespace Game
