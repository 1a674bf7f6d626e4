/*
 * Parses missions and the gem rewards for clearing several of them, with AccountMissionRow letting
 * MissionRow read the shared columns before its own gem column. The additional rewards can be
 * fetched by type, as rows or as ids.
 */
#include "game/table/lobby/MissionTables.h"

namespace Game {

void MissionRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_missionType, m_attemptsRequired, m_conditionValue01, m_conditionValue02, m_rewardGold);
}

void AccountMissionRow::parse(TableCells& cells) {
    MissionRow::parse(cells);
    cells.read(m_rewardGem);
}

void AdditionalMissionRewardRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_rewardType, m_attemptsRequired, m_rewardGem);
}

RowList<AdditionalMissionRewardRow> AdditionalMissionRewardTable::findRows(eAdditionalMissionReward rewardType) const {
    return findRows([&](const AdditionalMissionRewardRow& row) { return row.rewardType() == rewardType; });
}

std::vector<int> AdditionalMissionRewardTable::findIds(eAdditionalMissionReward rewardType) const {
    // Sorts the rows before taking their ids, as findRows promises no order.
    return idsOf(sortIdByAscending(findRows(rewardType)));
}

} // namespace Game
