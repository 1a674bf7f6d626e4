/*
 * Describes seasons with their dates, the rewards per season and level, and the experience per
 * event, each as a row type with its table. findTodaySeasonPassId gives a season id, which can
 * then select reward rows through findRow or findRows, and getReward picks the free or premium
 * side of such a row. Rows get their values in parse and offer no setters.
 */
#pragma once

#include "game/table/GameTable.h"
#include "zelnor/time/DateTime.h"

namespace Game {

// A season, from its first day to its last.
class SeasonPassRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::SeasonPass;

    void parse(TableCells& cells) override;

    DateTime startDate() const { return m_startDate; }
    DateTime endDate() const { return m_endDate; }
    int nextId() const { return m_nextId; }

    // Both ends count. The end date is parsed without a time, so dt should carry none either:
    // 15:00 on the last day is already past m_endDate.
    bool isInDate(DateTime dt) const { return m_startDate <= dt && dt <= m_endDate; }

private:
    DateTime m_startDate;
    DateTime m_endDate;
    int m_nextId = 0;
};

class SeasonPassTable : public Table<SeasonPassRow> {
public:
    // 0 outside every season.
    int findTodaySeasonPassId() const;
};

// What one level of one season pays.
class SeasonPassRewardRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::SeasonPassReward;

    void parse(TableCells& cells) override;

    int seasonPassId() const { return m_seasonPassId; }
    int level() const { return m_level; }
    int nextId() const { return m_nextId; }

    IdCount getReward(eSeasonPass type) const;

private:
    int m_seasonPassId = 0;
    int m_level = 0;
    int m_normalRewardId = 0;
    int m_normalRewardValue = 0;
    int m_premiumRewardId = 0;
    int m_premiumRewardValue = 0;
    // 0 marks the season's last level, which findMaxLevel relies on.
    int m_nextId = 0;
};

// The using lines keep the predicate overloads of Table visible, which the overloads declared here
// would otherwise hide.
class SeasonPassRewardTable : public Table<SeasonPassRewardRow> {
public:
    using Table::findRow;
    using Table::findRows;
    int findMaxLevel(int seasonPassId) const;
    RowPtr<SeasonPassRewardRow> findRow(int seasonPassId, int level) const;
    // In table order, or sorted by level.
    RowList<SeasonPassRewardRow> findRows(int seasonPassId, bool isSort) const;
};

// The experience that an event gives. The id is its eSeasonPassExp.
class SeasonPassExpRow : public TableRow {
public:
    static constexpr eTable tableKey = eTable::SeasonPassExp;

    void parse(TableCells& cells) override;

    eSeasonPassExp type() const { return m_type; }
    int nameId() const { return m_nameId; }
    int exp() const { return m_exp; }

private:
    eSeasonPassExp m_type{};
    int m_nameId = 0;
    int m_exp = 0;
};

class SeasonPassExpTable : public Table<SeasonPassExpRow> {};

} // namespace Game
