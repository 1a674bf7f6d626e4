/*
 * Answers the requests of a battle from entering a stage to its end, including the soldiers,
 * heroes, energy and minerals used in between. EnterStage sets up the shared LocalStage that the
 * handlers in between read and change, so it has to come first. EndBattle takes its stage and
 * difficulty from the stage status rather than from the request, then pays the rewards and records
 * a win. Minerals and energy belong to the stage, while gold and gems go through the currency
 * functions.
 */
#include "game/server/data/CampaignDatas.h"
#include "game/server/data/PlayerDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/BattlePackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/StageTables.h"
#include "game/table/battle/WaveTables.h"
#include "game/table/lobby/ItemTables.h"

namespace Game {
namespace {

struct LocalProtocolEnterStage : LocalProtocol<Req_EnterStage> {
    Response answer(const Request& req) override {
        // The stage and its row for this difficulty must both exist before anything is changed,
        // because EndBattle looks up the same pair to pay the rewards.
        if (!findRow<StageRow>(req.stageId) || !GameTableHelper::instance().findRow(req.stageId, req.difficulty))
            return error(eLocalProtocolError::FailedFindRow);
        getStageStatus()->enter(req.stageId, req.difficulty);
        LocalStage& stage = getStage();
        // Comes before the presets are set, so that starting the stage afresh cannot undo them.
        // The account level is handed over here, as it stands on entry.
        stage.initialize(req.stageId, req.difficulty, getData<LocalGameData>().accountLevel());
        // A clone, so that changing the selected preset later does not change the soldiers of the
        // battle under way. For towers only the ids are handed over.
        stage.setSoldierPreset(getOrganizes(eEntity::Soldier)->getSelectPreset()->clone());
        stage.setTowerPreset(getOrganizes(eEntity::Tower)->getSelectPreset()->getIds());
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolEnterStage);

// Its success is what saves.
struct LocalProtocolBeginBattle : LocalProtocol<Req_BeginBattle> {
    Response answer(const Request&) override { return {}; }
};
REGISTER_PROTOCOL(LocalProtocolBeginBattle);

struct LocalProtocolEndBattle : LocalProtocol<Req_EndBattle> {
    Response answer(const Request& req) override {
        const eStageDifficulty difficulty = getStageStatus()->playingDifficulty();
        const auto stage = findRow<StageRow>(getPlayingStageId());
        const auto rewards = GameTableHelper::instance().findRow(getPlayingStageId(), difficulty);
        // A loss gives no item, whatever id the request holds, and an id of 0 or less stands for
        // no item. In both cases the id is not looked up either.
        const bool hasItem = req.isSuccess && req.randRewardItemId > 0;
        // All lookups are done before the first reward, so a refusal has paid nothing.
        if (!stage || !rewards || (hasItem && !findRow<ItemRow>(req.randRewardItemId)))
            return error(eLocalProtocolError::FailedFindRow);

        Response res;
        // The type is 64-bit so that doubling cannot overflow an int: 1,500,000,000 doubled is
        // 3,000,000,000, beyond the int range. The ad doubles both the gold and the item count.
        const std::int64_t multiplier = req.isShowAd ? 2 : 1;
        // Paid after a loss too; getRewardGold picks the amount from the outcome.
        res.gold = addCurrency(eCurrency::Gold, rewards->getRewardGold(req.isSuccess) * multiplier);
        if (hasItem)
            addItem(req.randRewardItemId, req.randRewardItemCount * multiplier);
        if (req.isSuccess)
            recordWin(*stage, difficulty, res);
        else
            addSeasonPassReservedExp(eSeasonPassExp::FailStage);
        return res;
    }

    // Reached only with a stage whose row was found, so the progress fetched here is used without
    // a null test.
    static void recordWin(const StageRow& stage, eStageDifficulty difficulty, Response& res) {
        res.isNewStageOpen = getStageStatus()->clear(stage.id());
        const auto progress = getStageProgress(stage.id());
        progress->setLastClearDifficulty(difficulty);
        // A clear opens the next difficulty by adding one to the enum value. Hard is left out
        // because the step would go past it, so a clear on Hard opens nothing further.
        if (difficulty < eStageDifficulty::Hard)
            progress->setLastOpenDifficulty(static_cast<eStageDifficulty>(toInt(difficulty) + 1));

        checkMission(eMission::ClearStage, res.isNewClearMission, toInt(difficulty), stage.id());
        addRankingPoint(eRankingPoint::ClearStage, stage.id(), difficulty);
        addSeasonPassReservedExp(eSeasonPassExp::ClearStage);
        // Tied to the clear that opened a new stage, so replaying an old stage does not unlock its
        // package again.
        if (res.isNewStageOpen)
            unlockPackageShopItem(ePackageShopUnlockType::Stage, stage.id());
        // Only notes the chapter. The chapter reward request later goes through the noted ids,
        // pays what is due and empties the list.
        getData<LocalChapterData>().addSuccessChapterId(stage.chapterId());
    }
};
REGISTER_PROTOCOL(LocalProtocolEndBattle);

struct LocalProtocolContinueBattle : LocalProtocol<Req_ContinueBattle> {
    Response answer(const Request&) override {
        Response res;
        const int price = getSetting(GameSettingRow::eType::ContinueBattleGem);
        // Payment is all that happens here; the state of the stage is not touched.
        if (!tryUseCurrency(eCurrency::Gem, price, res.gem, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughGem);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolContinueBattle);

struct LocalProtocolGetStage : LocalProtocol<Req_GetStage> {
    Response answer(const Request&) override {
        return {.stage = GameLocalDataHelper::getInstance()->stage(),
                .soldiers = getData<LocalSoldierData>().soldiers()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetStage);

struct LocalProtocolReceiveNextWaveWaitReward : LocalProtocol<Req_ReceiveNextWaveWaitReward> {
    Response answer(const Request& req) override {
        // The calculated reward may come out below zero, and the max below turns that into 0, so
        // -5 adds nothing instead of taking minerals away.
        const int reward = rowOf<ScreenMonsterSignRow>(1)->calcRewardMineral(req.leftTime);
        return {.mineral = getStage().addMineral(std::max(reward, 0))};
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveNextWaveWaitReward);

struct LocalProtocolReceiveAdMineral : LocalProtocol<Req_ReceiveAdMineral> {
    Response answer(const Request&) override {
        return {.mineral = getStage().addMineral(getSetting(GameSettingRow::eType::AdMineral))};
    }
};
REGISTER_PROTOCOL(LocalProtocolReceiveAdMineral);

struct LocalProtocolAddMineral : LocalProtocol<Req_AddMineral> {
    Response answer(const Request& req) override { return {.mineral = getStage().addMineral(req.addValue)}; }
};
REGISTER_PROTOCOL(LocalProtocolAddMineral);

struct LocalProtocolChargeEnergy : LocalProtocol<Req_ChargeEnergy> {
    Response answer(const Request& req) override { return {.energy = getStage().addEnergy(req.chargeValue)}; }
};
REGISTER_PROTOCOL(LocalProtocolChargeEnergy);

struct LocalProtocolGetEnergyLevel : LocalProtocol<Req_GetEnergyLevel> {
    Response answer(const Request&) override {
        return {.energy = getStage().energy(), .mineral = getStage().mineral()};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetEnergyLevel);

struct LocalProtocolUpgradeEnergy : LocalProtocol<Req_UpgradeEnergy> {
    Response answer(const Request&) override {
        // The response holds the pointer through which the level is raised further down, so it
        // shows the new level without being filled again.
        Response res{.energy = getStage().energy()};
        // A stage without energy gives a null row and ends in the same refusal as an unknown
        // level.
        const auto row = res.energy ? findRow<EnergyUpgradeRow>(res.energy->level()) : nullptr;
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);
        // A next id of 0 marks the last level. Tested before the payment, so no minerals are spent
        // at the top.
        if (row->nextId() == 0)
            return error(eLocalProtocolError::NoMoreUpgrade);
        if (!getStage().tryUseMineral(row->mineralForNextLevel(), res.mineral))
            return error(eLocalProtocolError::NotEnoughItem);
        // Levels are row ids, so a row whose next id is 4 raises the energy to level 4.
        res.energy->setLevel(row->nextId());
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUpgradeEnergy);

struct LocalProtocolIncMaxEnergy : LocalProtocol<Req_IncMaxEnergy> {
    Response answer(const Request&) override {
        // The raise comes first, so the maximum returned below already includes it.
        getStage().incMaxEnergy(getSetting(GameSettingRow::eType::IncMaxEnergyValue));
        return {.maxEnergy = getStage().maxEnergy()};
    }
};
REGISTER_PROTOCOL(LocalProtocolIncMaxEnergy);

struct LocalProtocolSpawnSoldier : LocalProtocol<Req_SpawnSoldier> {
    Response answer(const Request& req) override {
        if (!findRow<SoldierRow>(req.soldierId))
            return error(eLocalProtocolError::FailedFindRow);
        Response res;
        // A lack of energy is refused silently. The unknown soldier was ruled out above, before
        // any energy could be spent.
        if (!getStage().tryUseEnergy(req.useEnergy, res.energy))
            return error(eLocalProtocolError::Ignore);
        // A soldier that has no entry yet gets one here, so the level can be read without a null
        // test.
        res.soldierLevel = getData<LocalSoldierData>().findOrCreateSoldier(req.soldierId)->level();
        checkMission(eMission::SpawnSoldier, res.isNewClearMission);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolSpawnSoldier);

struct LocalProtocolSetSoldierAction : LocalProtocol<Req_SetSoldierAction> {
    Response answer(const Request& req) override {
        getStage().setSoldierAction(req.soldierAction);
        return {};
    }
};
REGISTER_PROTOCOL(LocalProtocolSetSoldierAction);

struct LocalProtocolGetSoldierAction : LocalProtocol<Req_GetSoldierAction> {
    Response answer(const Request&) override { return {.soldierAction = getStage().soldierAction()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetSoldierAction);

struct LocalProtocolSpawnHero : LocalProtocol<Req_SpawnHero> {
    Response answer(const Request& req) override {
        Response res;
        // The cost comes with the request, not from a table, and the hero itself is not looked up
        // here.
        if (!getStage().tryUseMineral(req.mineral, res.mineral))
            return error(eLocalProtocolError::NotEnoughMineral);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolSpawnHero);

struct LocalProtocolUseHeroSkill : LocalProtocol<Req_UseHeroSkill> {
    Response answer(const Request&) override {
        Response res;
        // Using a skill costs nothing here; the request serves only to count the mission.
        checkMission(eMission::UseHeroSkill, res.isNewClearMission);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolUseHeroSkill);

} // namespace
} // namespace Game
