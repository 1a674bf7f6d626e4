/*
 * Reads tutorials and their steps, and finds the steps of a tutorial by testing the step rows for
 * its id.
 */
#include "game/table/system/TutorialTables.h"

namespace Game {

void TutorialRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_activeConditionType, m_activeConditionValue, m_completeMsgId);
}

void TutorialStepRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_tutorialId, m_isFirst, m_toolTipId, m_isHand, m_isSkip, m_maskId, m_nextId);
}

int TutorialStepTable::getFirstStepId(eTutorialId tutorialId) const {
    return idOf(findRow([&](const TutorialStepRow& row) { return row.tutorialId() == tutorialId && row.isFirst(); }));
}

// Selects by tutorial id alone and does not follow nextId, so callers should not count on chain
// order.
RowList<TutorialStepRow> TutorialStepTable::getRows(eTutorialId tutorialId) const {
    return findRows([&](const TutorialStepRow& row) { return row.tutorialId() == tutorialId; });
}

} // namespace Game
