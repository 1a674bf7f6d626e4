/*
 * Describes tutorials and the steps they are made of, in two tables tied by the tutorial id. The
 * chain starts at the step marked first, which getFirstStepId looks up, and goes on through nextId
 * until a step has none.
 */
#pragma once

#include "game/table/GameTable.h"

namespace Game {

// When a tutorial becomes active. The id is its eTutorialId.
class TutorialRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::Tutorial;

    void parse(TableCells& cells) override;

    eTutorialActiveCondition activeConditionType() const { return m_activeConditionType; }
    int activeConditionValue() const { return m_activeConditionValue; }
    int completeMsgId() const { return m_completeMsgId; }

private:
    eTutorialActiveCondition m_activeConditionType{};
    int m_activeConditionValue = 0;
    int m_completeMsgId = 0;
};

class TutorialTable : public Table<TutorialRow> {};

// One step in the chain of a tutorial.
class TutorialStepRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::TutorialStep;

    void parse(TableCells& cells) override;

    // The same eTutorialId that serves as the row id in TutorialTable, which is how a step finds
    // its tutorial.
    eTutorialId tutorialId() const { return m_tutorialId; }
    bool isFirst() const { return m_isFirst; }
    int toolTipId() const { return m_toolTipId; }
    bool isHand() const { return m_isHand; }
    bool isSkip() const { return m_isSkip; }
    int maskId() const { return m_maskId; }
    int nextId() const { return m_nextId; }

    // A next id of 0 ends the chain, so 0 cannot serve as the id of a following step.
    bool isLast() const { return m_nextId == 0; }

private:
    eTutorialId m_tutorialId{};
    bool m_isFirst = false;
    int m_toolTipId = 0;
    bool m_isHand = false;
    bool m_isSkip = false;
    int m_maskId = 0;
    int m_nextId = 0;
};

class TutorialStepTable : public Table<TutorialStepRow> {
public:
    // 0 when there is none.
    int getFirstStepId(eTutorialId tutorialId) const;
    // Holds the tutorial's steps whatever their place in the chain, even one that no nextId leads
    // to.
    RowList<TutorialStepRow> getRows(eTutorialId tutorialId) const;
};

} // namespace Game
