/*
 * Connects a player's tower with its table rows, its stored stage data and its range indicator.
 * Stats come from a request by map point, while the model and bullet index are chosen by id and
 * level. The indicator is shown and hidden by an object message, which the tower hears from
 * initialize until Dispose.
 */
#include "game/entity/building/OurTower.h"

#include "game/entity/model/BuildingModels.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalTower.h"
#include "game/server/packet/TowerPackets.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/BuildingTables.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/message/ObjectMsgHelper.h"

namespace Game {

REGISTER_COMPONENT(OurTower);
REGISTER_COMPONENT(OurTowerDeploySlot);

void OurTower::Dispose() {
    destroyAttackRangeIndicator();
    // Names the same object and method as the registration in initialize.
    ObjectMsgHelper::instance()->unregistMessage(attackRangeMessageId,
                                                 {this, &OurTower::setActiveAttackRangeIndicatorCallback});
    Tower::Dispose();
}

void OurTower::initialize(EntityData& data) {
    Tower::initialize(data);
    setMinerals(data.id);
    ObjectMsgHelper::instance()->registMessage(attackRangeMessageId,
                                               {this, &OurTower::setActiveAttackRangeIndicatorCallback});
}

void OurTower::setMinerals(int id) {
    m_repairMineral = rowOf<TowerRow>(id)->getRepairMineral();
}

void OurTower::initStat(int id, int level) {
    Tower::initStat(id, level);
    // Needs the map point that Tower::initialize stores. If the request fails, the stats stay as
    // the base left them. The callback uses id by reference, so it has to run before this method
    // returns.
    GameLocalDataHelper::getInstance()->request(Req_GetStageTower{.mapPointId = mapPointId()},
                                                [&](const Res_GetStageTower& res) {
                                                    if (res.isSuccess())
                                                        setStats(id, res.tower->getStats());
                                                });
}

const std::vector<int>* OurTower::getSkillTriggerIds(int id) const {
    return &rowOf<TowerRow>(id)->skillTriggerIds();
}

int OurTower::getSkillId(int id) const {
    return rowOf<TowerRow>(id)->skillId();
}

int OurTower::getConstructionTime(bool isReconstruction) const {
    // Rebuilding takes one time for all towers, from the game settings; a first construction takes
    // the time in the tower's own row.
    return isReconstruction ? rowOf<GameSettingRow>(GameSettingRow::eType::TowerReconstrutionTime)->toIntValue()
                            : rowOf<TowerRow>(id())->constructionTime();
}

void OurTower::loadModel(bool isUpgrade) {
    const auto row = tableOf<TowerModelTable>().findRow(id(), level());
    if (!row)
        return;
    // Taken before the early return below, so an upgrade that keeps its model still changes the
    // index that getSkillEffectIndex returns.
    m_bulletModelIndex = row->bulletModelIndex();
    if (model() && model()->modelId() == row->modelId())
        return;
    setAttackType(eAttackType::Ranged);
    const auto data = std::make_shared<OurTowerModel::OurTowerData>();
    data->tower = this;
    data->isUpgrade = isUpgrade;
    data->bulletModelIndex = m_bulletModelIndex;
    Entity::loadModel<OurTowerModel>(row->modelId(), data);
}

void OurTower::setModel(EntityModel& model, const EntityModel::EntityData& data) {
    Tower::setModel(model, data);
    // An indicator that is already shown is put under center() again once the base has set the new
    // model.
    if (m_attackRangeIndicator)
        GraphicHelper::setParent(center(), m_attackRangeIndicator->object());
    // Birth is for a tower that stands at once. One under construction gets it from
    // completeConstruction, and an upgraded one has its motion from Tower::setModel.
    if (!isConstructing() && !isUpgradeModel(data))
        setMotion(eEntityMotion::Birth, false);
}

void OurTower::upgrade(int level, const LocalStats& baseStats, const std::vector<int>& cardIds) {
    Tower::upgrade(level, baseStats, cardIds);
    // A dead tower keeps its wreck, which an upgraded model would replace.
    if (!isDead())
        loadModel(true);
    if (m_attackRangeIndicator)
        m_attackRangeIndicator->setAttackRange(stats().attackRange());
}

void OurTower::setDead() {
    // Has to come before the base call, which cancels the construction and so clears the flag
    // tested here.
    if (isConstructing())
        GameLocalDataHelper::getInstance()->requestUndeployTower(uuid(), mapPointId(), true, nullptr, orderMineral());
    Tower::setDead();
}

void OurTower::setActiveAttackRangeIndicatorCallback(const Args& datas) {
    // Towers share one message id, so each compares the Uuid to find out whether it is meant.
    if (datas.get<Uuid>(0) != uuid())
        return;
    if (datas.get<bool>(1))
        loadAttackRangeIndicator();
    else
        destroyAttackRangeIndicator();
}

void OurTower::loadAttackRangeIndicator() {
    // A repeated request to show keeps the present indicator instead of adding a second.
    if (!m_attackRangeIndicator)
        m_attackRangeIndicator =
            GameResourceHelper::getInstance()->loadAttackRangeIndicator(center(), stats().attackRange());
}

void OurTower::destroyAttackRangeIndicator() {
    if (const Ref<AttackRangeIndicator> indicator = std::exchange(m_attackRangeIndicator, {}))
        indicator->object().destroy();
}

void OurTowerDeploySlot::initialize(int mapPointId, Vec3 position) {
    m_mapPointId = mapPointId;
    // Only x and y come from the map point; the depth is the settings' own, so the z passed in is
    // ignored.
    object().setPosition({position.x, position.y, GameSettings::instance()->entityZOrder().towerDeploySlot});
}

} // namespace Game
