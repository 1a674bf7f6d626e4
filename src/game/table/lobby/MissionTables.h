#pragma once

#include "game/table/GameTable.h"

namespace Game {

// A daily or weekly mission. The conditions belong to ClearStage: the lowest difficulty and the stage that count, 0
// for any.
class MissionRow : public TableRow {
public:
    void parse(TableCells& cells) override;

    eMission missionType() const { return m_missionType; }
    int attemptsRequired() const { return m_attemptsRequired; }
    int conditionValue01() const { return m_conditionValue01; }
    int conditionValue02() const { return m_conditionValue02; }
    int rewardGold() const { return m_rewardGold; }

private:
    eMission m_missionType{};
    int m_attemptsRequired = 0;
    int m_conditionValue01 = 0;
    int m_conditionValue02 = 0;
    int m_rewardGold = 0;
};

class MissionTable : public Table<MissionRow> {};

// A mission that is cleared once, and also pays gems.
class AccountMissionRow : public MissionRow {
public:
    static constexpr eTable tableKey = eTable::AccountMission;

    void parse(TableCells& cells) override;

    int rewardGem() const { return m_rewardGem; }

private:
    int m_rewardGem = 0;
};

class AccountMissionTable : public Table<AccountMissionRow> {};

// Gems for clearing a number of daily or weekly missions.
class AdditionalMissionRewardRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::AdditionalMissionReward;

    void parse(TableCells& cells) override;

    eAdditionalMissionReward rewardType() const { return m_rewardType; }
    int attemptsRequired() const { return m_attemptsRequired; }
    int rewardGem() const { return m_rewardGem; }

private:
    eAdditionalMissionReward m_rewardType{};
    int m_attemptsRequired = 0;
    int m_rewardGem = 0;
};

class AdditionalMissionRewardTable : public Table<AdditionalMissionRewardRow> {
public:
    using Table::findRows;
    RowList<AdditionalMissionRewardRow> findRows(eAdditionalMissionReward rewardType) const;
    // Ascending.
    std::vector<int> findIds(eAdditionalMissionReward rewardType) const;
};

} // namespace Game
