/*
 * Handles building in the current stage: towers are deployed, repaired, upgraded and removed, and
 * the castle is upgraded, with mineral as the means of payment. Towers are found by map point
 * through towerAt(), where null means that the point is free. The handlers that build or upgrade
 * make their checks first, then take the mineral and change the tower or castle last, so an error
 * returns before anything is built or upgraded.
 */
#include "game/server/packet/TowerPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/battle/BuildingTables.h"

namespace Game {
namespace {

std::shared_ptr<LocalTower> towerAt(int mapPointId) {
    return GameLocalProtocol::getStage().towers()->findByMapPointId(mapPointId);
}

struct LocalProtocolGetStageTowers : LocalProtocol<Req_GetStageTowers> {
    Response answer(const Request&) override { return {.towers = getStage().towers()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetStageTowers);

struct LocalProtocolGetStageTower : LocalProtocol<Req_GetStageTower> {
    Response answer(const Request& req) override {
        return {.tower = towerAt(req.mapPointId), .mineral = getStage().mineral()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetStageTower);

struct LocalProtocolDeployTower : LocalProtocol<Req_DeployTower> {
    Response answer(const Request& req) override {
        // A map point holds one tower at most, so an occupied point is refused before anything is
        // looked up or paid.
        if (towerAt(req.mapPointId))
            return error(eLocalProtocolError::AlreadyDeployedTower);
        const auto row = findRow<TowerRow>(req.towerId);
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);

        Response res;
        // A free deployment skips the payment, and the reply's orderMineral and mineral then keep
        // their defaults.
        if (!req.isFree) {
            res.orderMineral = row->getOrderMineral(req.reductionPercent);
            if (!getStage().tryUseMineral(res.orderMineral, res.mineral))
                return error(eLocalProtocolError::NotEnoughCurrency);
        }
        res.tower = getStage().towers()->deploy(req.towerId, req.mapPointId);
        // Checked once the tower stands, for free deployments too.
        checkMission(eMission::ConstructionTower, res.isNewClearMission);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolDeployTower);

struct LocalProtocolUndeployTower : LocalProtocol<Req_UndeployTower> {
    Response answer(const Request& req) override {
        const auto tower = towerAt(req.mapPointId);
        if (!tower)
            return error(eLocalProtocolError::NotDeployedTower);
        Response res;
        // A refund is given for a tower taken down alive, not for a dead one, and the tower's own
        // row works it out from the order price in the request. This comes before undeploy, while
        // the tower is still in the stage. Without a refund the reply's mineral keeps its default.
        if (!req.isDead && req.orderMineral > 0)
            res.mineral = getStage().addMineral(rowOf<TowerRow>(tower->id())->getRefundMineral(req.orderMineral));
        getStage().towers()->undeploy(req.mapPointId);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUndeployTower);

struct LocalProtocolRepairTower : LocalProtocol<Req_RepairTower> {
    Response answer(const Request& req) override {
        if (!towerAt(req.mapPointId))
            return error(eLocalProtocolError::NotDeployedTower);
        // A repair takes the mineral and leaves the stage's tower data as it is.
        Response res;
        if (!getStage().tryUseMineral(req.repairMineral, res.mineral))
            return error(eLocalProtocolError::NotEnoughMineral);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolRepairTower);

struct LocalProtocolUpgradeTower : LocalProtocol<Req_UpgradeTower> {
    Response answer(const Request& req) override {
        const auto tower = towerAt(req.mapPointId);
        if (!tower)
            return error(eLocalProtocolError::NotDeployedTower);
        const auto& levels = tableOf<TowerUpgradeTable>();
        // The maximum is checked before the row is looked up, so a finished tower is answered with
        // NoMoreUpgrade whether or not the table has a row for its last level.
        if (levels.isMaxLevel(tower->id(), tower->level()))
            return error(eLocalProtocolError::NoMoreUpgrade);
        // The row of the present level holds the price of leaving it: a tower at level 2 pays by
        // row 2 and then goes up.
        const auto row = levels.findRow(tower->id(), tower->level());
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);

        // The reply holds the tower itself, so the upgrade made below shows in it.
        Response res{.tower = tower, .cardIds = getStage().cardIds()};
        if (!getStage().tryUseMineral(row->getNeedMineral(req.reductionPercent), res.mineral))
            return error(eLocalProtocolError::NotEnoughCurrency);
        tower->upgrade();
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUpgradeTower);

struct LocalProtocolGetCastle : LocalProtocol<Req_GetCastle> {
    Response answer(const Request&) override {
        const LocalStage& stage = getStage();
        return {.stageId = stage.stageId(),
                .castle = stage.ourCastle(),
                .mineral = stage.mineral(),
                .cardIds = stage.cardIds()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetCastle);

struct LocalProtocolUpgradeCastle : LocalProtocol<Req_UpgradeCastle> {
    Response answer(const Request& req) override {
        LocalStage& stage = getStage();
        Response res{.stageId = stage.stageId(), .castle = stage.ourCastle(), .cardIds = stage.cardIds()};
        if (tableOf<CastleUpgradeTable>().isMaxLevel(res.castle->level()))
            return error(eLocalProtocolError::NoMoreUpgrade);
        // Castle rows are keyed by level alone, again the present one, read before the upgrade
        // changes it.
        const auto row = findRow<CastleUpgradeRow>(res.castle->level());
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);
        if (!stage.tryUseMineral(row->getNeedMineral(req.reductionPercent), res.mineral))
            return error(eLocalProtocolError::NotEnoughCurrency);
        res.castle->upgrade();
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUpgradeCastle);

} // namespace
} // namespace Game
