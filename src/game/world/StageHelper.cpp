/*
 * Resets what a stage gathers while it is played and draws the cards offered in it. Initialization
 * clears the last stage's values first, then takes the summon counts and hero from the local
 * server data and the entrance flags and health multiplier from the tables. For cards, the status
 * picks the kind of draw, and the drawn ids are held until cleared, so asking again gives the same
 * cards.
 */
#include "game/world/StageHelper.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalHero.h"
#include "game/server/member/LocalOrganize.h"
#include "game/server/member/LocalSoldier.h"
#include "game/server/member/LocalStage.h"
#include "game/server/packet/BattlePackets.h"
#include "game/server/packet/CardPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/CharacterTables.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

void StageHelper::SoldierSummonCount::addCountBySoldier(int soldierId, int addCount) {
    m_countBySoldier[soldierId] += addCount;
    // Sent after the change, so a listener that reads getCount finds the new value.
    UIComponent::sendMessage(eUIMessage::UpdateSoldierSpawnCount, soldierId);
}

void StageHelper::initialize(int stageId, eStageDifficulty difficulty) {
    m_stageId = stageId;
    m_difficulty = difficulty;
    // Resets the status and cost too, whereas SelectCard::clear() drops only the ids.
    m_selectCard = {};
    m_orderCostReduction = m_upgradeCostReduction = {};
    m_freeTowerConstruction = {};
    m_monsterHuntingValue = m_cardRedrawCount = m_oneMiningMineralByCard = m_continueCount = 0;
    m_addEnergyPerSecond = m_adGetMineralCoolTime = 0;
    m_towerAutoRepairStatus = eTowerAutoRepairStatus::Manual;
    m_playbackSpeed = eStagePlaybackSpeed::One;
    initSoldierSummonCount();
    initHero();
    const auto row = rowOf<StageRow>(stageId);
    m_entranceObject = row->entranceObject();
    setMonsterHealthMultiplier(row->chapterId());
}

// From the stage's own line-up, as the spawn buttons are.
void StageHelper::initSoldierSummonCount() {
    // Emptied first because addCountBySoldier adds: a soldier with 2 would otherwise have 4 after
    // a retry. The common count goes back to 0 with it.
    m_soldierSummonCount = {};
    GameLocalDataHelper& server = *GameLocalDataHelper::getInstance();
    const auto count = [this](const std::shared_ptr<LocalSoldier>& soldier) {
        if (const auto row = tableOf<SoldierUpgradeTable>().findRow(soldier->id(), soldier->level()))
            m_soldierSummonCount.addCountBySoldier(soldier->id(), row->stats().getIntValue(eStat::SummonCount));
    };
    server.request(Req_GetStage(), [&](const Res_GetStage& res) {
        if (res.isSuccess())
            for (const int soldierId : res.stage->soldierPreset()->getIds())
                server.requestGetSoldier(soldierId, count);
    });
}

void StageHelper::initHero() {
    GameLocalDataHelper::getInstance()->requestGetSelectHero([this](const std::shared_ptr<LocalHero>& hero) {
        m_heroId = hero->id();
        m_heroLevel = hero->level();
    });
}

void StageHelper::setMonsterHealthMultiplier(int chapterId) {
    m_monsterHealthMultiplier = rowOf<ChapterRow>(chapterId)->monsterHealthMultiplier();
}

void StageHelper::setEncourageCardStatus() {
    // The held cards stay as they are. The new status shapes a draw only once they are cleared or
    // a redraw is asked for.
    m_selectCard.status = eCardSelectStatus::ReadyToSelectEncourage;
    m_selectCard.cost = eCardSelectCost::Free;
}

void StageHelper::setNormalCardStatus(eCardSelectCost cost) {
    m_selectCard.status = eCardSelectStatus::ReadyToSelectNormal;
    m_selectCard.cost = cost;
}

void StageHelper::getSelectCards(bool isRedraw, const CardsCallback& callback) {
    if (isRedraw)
        clearSelectCards();
    if (isEmptySelectCards()) {
        Req_DrawCards request;
        request.stageId = m_stageId;
        // Any other status, None included, draws from the two normal types.
        if (m_selectCard.status == eCardSelectStatus::ReadyToSelectEncourage)
            request.cardTypes = {eCardType::Encourage};
        else
            request.cardTypes = {eCardType::NormalCommon, eCardType::NormalSpecial};
        // The check after this block relies on the answer arriving within the request: if it came
        // later, this call would find no cards and skip the callback.
        GameLocalDataHelper::getInstance()->request(request, [this](const Res_DrawCards& res) {
            if (!res.isSuccess())
                return;
            // Both are set together, as isEmpty() looks at the normal ids alone while the callback
            // is given both.
            m_selectCard.normalCardIds = res.normalCardIds;
            m_selectCard.specialCardIds = res.specialCardIds;
        });
    }
    // A copy, as the callback may clear them.
    if (const SelectCard drawn = m_selectCard; !drawn.isEmpty())
        callback(*drawn.normalCardIds, *drawn.specialCardIds);
}

} // namespace Game
