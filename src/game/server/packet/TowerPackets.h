/*
 * Reads, deploys, upgrades, repairs and removes towers, and reads and upgrades the castle. A tower
 * that stands is named by its mapPointId; only Req_DeployTower sends a towerId, to say what to
 * build there. The castle requests carry no id. Every answer except Res_GetStageTowers includes
 * the mineral record.
 */
#pragma once

#include "game/server/member/LocalCastle.h"
#include "game/server/member/LocalTower.h"
#include "game/server/packet/GamePacket.h"

// The towers and the castle in a battle. A reduction percent is added to the price, so a discount is negative; the
// card ids are those taken so far.
namespace Game {

struct Res_GetStageTowers : Res_GameData {
    std::shared_ptr<LocalTowers> towers;
    TRACED(towers);
};
struct Req_GetStageTowers : GameRequest<eLocalProtocol::GetStageTowers, Res_GetStageTowers> {};

struct Res_GetStageTower : Res_GameData {
    std::shared_ptr<LocalTower> tower;
    LocalItemPtr mineral;
    TRACED(tower, mineral);
};
struct Req_GetStageTower : GameRequest<eLocalProtocol::GetStageTower, Res_GetStageTower> {
    int mapPointId = 0;
    TRACED(mapPointId);
};

// The caller keeps orderMineral for as long as the tower stands, because Req_UndeployTower asks
// for it again as the base of the refund.
struct Res_DeployTower : Res_GameData {
    std::shared_ptr<LocalTower> tower;
    LocalItemPtr mineral;
    // The price that was paid.
    int orderMineral = 0;
    TRACED(tower, mineral, orderMineral);
};
struct Req_DeployTower : GameRequest<eLocalProtocol::DeployTower, Res_DeployTower> {
    int towerId = 0;
    int mapPointId = 0;
    // With a price of 200, -10 makes it 180, 10 makes it 220 and 0 leaves it alone.
    int reductionPercent = 0;
    bool isFree = false;
    TRACED(towerId, mapPointId, reductionPercent, isFree);
};

struct Res_UndeployTower : Res_GameData {
    LocalItemPtr mineral;
    TRACED(mineral);
};
struct Req_UndeployTower : GameRequest<eLocalProtocol::UndeployTower, Res_UndeployTower> {
    int mapPointId = 0;
    // A dead tower refunds nothing, so orderMineral counts only while this is false.
    bool isDead = false;
    // The price that was paid, of which a living tower refunds a share.
    int orderMineral = 0;
    TRACED(mapPointId, isDead, orderMineral);
};

// Returns the mineral but not the tower, so a front that shows the tower's state has to get it
// elsewhere.
struct Res_RepairTower : Res_GameData {
    LocalItemPtr mineral;
    TRACED(mineral);
};
struct Req_RepairTower : GameRequest<eLocalProtocol::RepairTower, Res_RepairTower> {
    int mapPointId = 0;
    int repairMineral = 0;
    TRACED(mapPointId, repairMineral);
};

struct Res_UpgradeTower : Res_GameData {
    std::shared_ptr<LocalTower> tower;
    LocalItemPtr mineral;
    // Held by value, so cards taken after the answer do not appear in it.
    std::vector<int> cardIds;
    TRACED(tower, mineral, cardIds);
};
struct Req_UpgradeTower : GameRequest<eLocalProtocol::UpgradeTower, Res_UpgradeTower> {
    int mapPointId = 0;
    int reductionPercent = 0;
    TRACED(mapPointId, reductionPercent);
};

struct Res_UpgradeCastle : Res_GameData {
    // The request names no stage, so the answer says which one the castle belongs to.
    int stageId = 0;
    std::shared_ptr<LocalCastle> castle;
    LocalItemPtr mineral;
    std::vector<int> cardIds;
    TRACED(stageId, castle, mineral, cardIds);
};
struct Req_UpgradeCastle : GameRequest<eLocalProtocol::UpgradeCastle, Res_UpgradeCastle> {
    int reductionPercent = 0;
    TRACED(reductionPercent);
};

// Has the same fields as Res_UpgradeCastle, so one routine can show both answers.
struct Res_GetCastle : Res_GameData {
    int stageId = 0;
    std::shared_ptr<LocalCastle> castle;
    LocalItemPtr mineral;
    std::vector<int> cardIds;
    TRACED(stageId, castle, mineral, cardIds);
};
struct Req_GetCastle : GameRequest<eLocalProtocol::GetCastle, Res_GetCastle> {};

} // namespace Game
