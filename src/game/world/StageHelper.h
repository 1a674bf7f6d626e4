#pragma once

#include "engine/core/OrderedMap.h"
#include "game/common/EntityEnums.h"
#include "game/common/StageEnums.h"
#include "zelnor/common/PlainSingleton.h"

#include <functional>
#include <optional>

namespace Game {

using namespace Zelnor;

// What the stage being played has gathered beside the server's state: its cards' bonuses, its counters and the
// player's toggles. Every stage, and every retry, starts it anew.
class StageHelper : public PlainSingleton<StageHelper> {
public:
    using CardsCallback =
        std::function<void(const std::vector<int>& normalCardIds, const std::vector<int>& specialCardIds)>;

    // The choice of cards that is waiting, and those drawn for it.
    struct SelectCard {
        bool isReadyStatus() const { return status != eCardSelectStatus::None; }
        bool isEmpty() const { return !normalCardIds; }
        void clear() { normalCardIds = specialCardIds = std::nullopt; }

        std::optional<std::vector<int>> normalCardIds;
        std::optional<std::vector<int>> specialCardIds;
        eCardSelectStatus status = eCardSelectStatus::None;
        eCardSelectCost cost = eCardSelectCost::Free;
    };

    // How many soldiers one summons brings.
    class SoldierSummonCount {
    public:
        void addCountBySoldier(int soldierId, int addCount);
        void addCommonCount(int addCount) { m_commonCount += addCount; }
        int getCount(int soldierId) const { return m_commonCount + valueOr0(m_countBySoldier, soldierId); }

    private:
        int m_commonCount = 0;
        OrderedMap<int, int> m_countBySoldier;
    };

    // Percents to add to a price, so a discount is negative.
    class CostReduction {
    public:
        void addPercent(eEntity entityType, int percent) { m_reductionPercents[entityType] += percent; }
        int getPercent(eEntity entityType) const { return valueOr0(m_reductionPercents, entityType); }

    private:
        OrderedMap<eEntity, int> m_reductionPercents;
    };

    // The free builds that are left, by tower id.
    class FreeTowerConstruction {
    public:
        void addCount(int towerId) { ++m_freeCounts[towerId]; }
        int getCount(int towerId) const { return valueOr0(m_freeCounts, towerId); }
        void removeCount(int towerId) {
            if (getCount(towerId) > 0)
                --m_freeCounts[towerId];
        }

    private:
        OrderedMap<int, int> m_freeCounts;
    };

    // After the server has entered the stage.
    void initialize(int stageId, eStageDifficulty difficulty);
    void update(float dt) { m_adGetMineralCoolTime = std::max(m_adGetMineralCoolTime - dt, 0.f); }

    int stageId() const { return m_stageId; }
    eStageDifficulty difficulty() const { return m_difficulty; }
    // Whether the stage allows all of those bits.
    bool isEntranceObject(eStageEntranceObject flag) const {
        return (toInt(m_entranceObject) & toInt(flag)) == toInt(flag);
    }
    float monsterHealthMultiplier() const { return m_monsterHealthMultiplier; }
    int heroId() const { return m_heroId; }
    void setHeroId(int heroId) { m_heroId = heroId; }
    int heroLevel() const { return m_heroLevel; }

    // The choice of cards.

    bool isReadyCardSelectStatus() const { return m_selectCard.isReadyStatus(); }
    void clearCardSelectStatus() { m_selectCard.status = eCardSelectStatus::None; }
    void setEncourageCardStatus();
    void setNormalCardStatus(eCardSelectCost cost);
    eCardSelectCost getSelectCardCost() const { return m_selectCard.cost; }
    void clearSelectCards() { m_selectCard.clear(); }
    bool isEmptySelectCards() const { return m_selectCard.isEmpty(); }
    // Draws only when none are held, or anew. No callback when the draw fails.
    void getSelectCards(bool isRedraw, const CardsCallback& callback);
    int cardRedrawCount() const { return m_cardRedrawCount; }
    void clearCardRedrawCount() { m_cardRedrawCount = 0; }
    void incCardRedrawCount() { ++m_cardRedrawCount; }

    // What cards have granted.

    SoldierSummonCount& soldierSummonCount() { return m_soldierSummonCount; }
    CostReduction& orderCostReduction() { return m_orderCostReduction; }
    CostReduction& upgradeCostReduction() { return m_upgradeCostReduction; }
    FreeTowerConstruction& freeTowerConstruction() { return m_freeTowerConstruction; }
    int oneMiningMineralByCard() const { return m_oneMiningMineralByCard; }
    void addOneMiningMineralByCard(int value) { m_oneMiningMineralByCard += value; }
    float addEnergyPerSecond() const { return m_addEnergyPerSecond; }
    void setAddEnergyPerSecond(float value) { m_addEnergyPerSecond = value; }

    // Counters and toggles.

    int monsterHuntingValue() const { return m_monsterHuntingValue; }
    void addMonsterHuntingValue(int value) { m_monsterHuntingValue += value; }
    void clearMonsterHuntingValue() { m_monsterHuntingValue = 0; }
    int continueCount() const { return m_continueCount; }
    void setContinueCount(int count) { m_continueCount = count; }
    eTowerAutoRepairStatus towerAutoRepairStatus() const { return m_towerAutoRepairStatus; }
    void setTowerAutoRepairStatus(eTowerAutoRepairStatus status) { m_towerAutoRepairStatus = status; }
    eStagePlaybackSpeed playbackSpeed() const { return m_playbackSpeed; }
    // The time scale is the caller's to set.
    void setPlaybackSpeed(eStagePlaybackSpeed speed) { m_playbackSpeed = speed; }
    // In seconds of battle.
    float adGetMineralCoolTime() const { return m_adGetMineralCoolTime; }
    void setAdGetMineralCoolTime(float seconds) { m_adGetMineralCoolTime = seconds; }

private:
    template <class Key>
    static int valueOr0(const OrderedMap<Key, int>& values, Key key) {
        const int* value = values.find(key);
        return value ? *value : 0;
    }

    void initSoldierSummonCount();
    void initHero();
    void setMonsterHealthMultiplier(int chapterId);

    int m_stageId = 0;
    eStageDifficulty m_difficulty = eStageDifficulty::None;
    eStageEntranceObject m_entranceObject = eStageEntranceObject::None;
    SelectCard m_selectCard;
    SoldierSummonCount m_soldierSummonCount;
    CostReduction m_orderCostReduction;
    CostReduction m_upgradeCostReduction;
    FreeTowerConstruction m_freeTowerConstruction;
    int m_monsterHuntingValue = 0;
    int m_cardRedrawCount = 0;
    int m_oneMiningMineralByCard = 0;
    float m_addEnergyPerSecond = 0;
    int m_continueCount = 0;
    int m_heroId = 0;
    int m_heroLevel = 0;
    eTowerAutoRepairStatus m_towerAutoRepairStatus = eTowerAutoRepairStatus::Manual;
    eStagePlaybackSpeed m_playbackSpeed = eStagePlaybackSpeed::One;
    float m_monsterHealthMultiplier = 1;
    float m_adGetMineralCoolTime = 0;
};

} // namespace Game
