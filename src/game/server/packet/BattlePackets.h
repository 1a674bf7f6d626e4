/*
 * Carries a battle from entering a stage to its end or continuation, with the energy and mineral
 * that are gained and spent on the way and the soldiers and hero that are spawned. Only
 * Req_EnterStage names a stage, so the other requests mean whichever one the server holds. Answers
 * about energy, mineral, gold or gem hand back the item record and not the difference, so a reader
 * takes the new balance from it.
 */
#pragma once

#include "game/common/EntityEnums.h"
#include "game/common/StageEnums.h"
#include "game/server/member/LocalSoldier.h"
#include "game/server/member/LocalStage.h"
#include "game/server/packet/GamePacket.h"

// The course of a battle, its energy and mineral, its soldiers and hero.
namespace Game {

// Adds no fields, but the type is still needed: it gives the request its Response and carries the
// mission and package news of its base.
struct Res_EnterStage : Res_GameData {};
struct Req_EnterStage : GameRequest<eLocalProtocol::EnterStage, Res_EnterStage> {
    int stageId = 0;
    // The braces start the enum at zero, so an unset difficulty is sent as zero and not as an
    // indeterminate value.
    eStageDifficulty difficulty{};
    TRACED(stageId, difficulty);
};

struct Res_BeginBattle : Res_GameData {};
struct Req_BeginBattle : GameRequest<eLocalProtocol::BeginBattle, Res_BeginBattle> {};

struct Res_EndBattle : Res_GameData {
    LocalItemPtr gold;
    bool isNewStageOpen = false;
    TRACED(gold, isNewStageOpen);
};
struct Req_EndBattle : GameRequest<eLocalProtocol::EndBattle, Res_EndBattle> {
    // False by default, so a request sent unfilled reports a lost battle.
    bool isSuccess = false;
    // Doubles the rewards.
    bool isShowAd = false;
    // 0 for none.
    int randRewardItemId = 0;
    // Goes with the id above; when that is 0 there is no item to count.
    int randRewardItemCount = 0;
    TRACED(isSuccess, isShowAd, randRewardItemId, randRewardItemCount);
};

struct Res_ContinueBattle : Res_GameData {
    LocalItemPtr gem;
    TRACED(gem);
};
// Sends no price; the caller sees the effect in the gem record of the answer.
struct Req_ContinueBattle : GameRequest<eLocalProtocol::ContinueBattle, Res_ContinueBattle> {};

struct Res_GetStage : Res_GameData {
    std::shared_ptr<LocalStage> stage;
    std::shared_ptr<LocalMembers<LocalSoldier>> soldiers;
    TRACED(stage, soldiers);
};
struct Req_GetStage : GameRequest<eLocalProtocol::GetStage, Res_GetStage> {};

struct Res_GetEnergyLevel : Res_GameData {
    LocalItemPtr energy;
    LocalItemPtr mineral;
    TRACED(energy, mineral);
};
struct Req_GetEnergyLevel : GameRequest<eLocalProtocol::GetEnergyLevel, Res_GetEnergyLevel> {};

// Has the same two fields as Res_GetEnergyLevel, so a front can refresh its display the same way
// after an upgrade as after a query.
struct Res_UpgradeEnergy : Res_GameData {
    LocalItemPtr energy;
    LocalItemPtr mineral;
    TRACED(energy, mineral);
};
struct Req_UpgradeEnergy : GameRequest<eLocalProtocol::UpgradeEnergy, Res_UpgradeEnergy> {};

struct Res_ChargeEnergy : Res_GameData {
    LocalItemPtr energy;
    TRACED(energy);
};
struct Req_ChargeEnergy : GameRequest<eLocalProtocol::ChargeEnergy, Res_ChargeEnergy> {
    // An int, while Req_AddMineral takes 64 bits, so an amount carried over from there has to fit.
    int chargeValue = 0;
    TRACED(chargeValue);
};

struct Res_IncMaxEnergy : Res_LocalData {
    // A plain number and not a record, so an answer that is kept does not follow later increases.
    int maxEnergy = 0;
    TRACED(maxEnergy);
};
struct Req_IncMaxEnergy : GameRequest<eLocalProtocol::IncMaxEnergy, Res_IncMaxEnergy> {};

struct Res_AddMineral : Res_GameData {
    LocalItemPtr mineral;
    TRACED(mineral);
};
struct Req_AddMineral : GameRequest<eLocalProtocol::AddMineral, Res_AddMineral> {
    std::int64_t addValue = 0;
    TRACED(addValue);
};

struct Res_ReceiveAdMineral : Res_LocalData {
    LocalItemPtr mineral;
    TRACED(mineral);
};
struct Req_ReceiveAdMineral : GameRequest<eLocalProtocol::ReceiveAdMineral, Res_ReceiveAdMineral> {};

struct Res_ReceiveNextWaveWaitReward : Res_LocalData {
    LocalItemPtr mineral;
    TRACED(mineral);
};
// Twelve seconds are sent as 12, not as 12000.
struct Req_ReceiveNextWaveWaitReward
    : GameRequest<eLocalProtocol::ReceiveNextWaveWaitReward, Res_ReceiveNextWaveWaitReward> {
    // In seconds.
    int leftTime = 0;
    TRACED(leftTime);
};

struct Res_SpawnSoldier : Res_GameData {
    LocalItemPtr energy;
    int soldierLevel = 0;
    TRACED(energy, soldierLevel);
};
struct Req_SpawnSoldier : GameRequest<eLocalProtocol::SpawnSoldier, Res_SpawnSoldier> {
    // The caller states the energy to spend together with the soldier; the answer returns the
    // energy record and the soldier's level.
    int useEnergy = 0;
    int soldierId = 0;
    TRACED(useEnergy, soldierId);
};

// Derives from Res_LocalData, so setting the action cannot announce a cleared mission or a new
// package.
struct Res_SetSoldierAction : Res_LocalData {};
struct Req_SetSoldierAction : GameRequest<eLocalProtocol::SetSoldierAction, Res_SetSoldierAction> {
    eSoldierAction soldierAction{};
    TRACED(soldierAction);
};

struct Res_GetSoldierAction : Res_LocalData {
    eSoldierAction soldierAction{};
    TRACED(soldierAction);
};
struct Req_GetSoldierAction : GameRequest<eLocalProtocol::GetSoldierAction, Res_GetSoldierAction> {};

struct Res_SpawnHero : Res_LocalData {
    LocalItemPtr mineral;
    TRACED(mineral);
};
// The mineral here is an amount that the caller brings, while the field of the same name in the
// answer is the item record.
struct Req_SpawnHero : GameRequest<eLocalProtocol::SpawnHero, Res_SpawnHero> {
    // The price.
    int mineral = 0;
    TRACED(mineral);
};

struct Res_UseHeroSkill : Res_GameData {};
struct Req_UseHeroSkill : GameRequest<eLocalProtocol::UseHeroSkill, Res_UseHeroSkill> {};

} // namespace Game
