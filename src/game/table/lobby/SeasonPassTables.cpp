/*
 * Parses seasons, their level rewards and the experience of events, and finds the season of the
 * day. The reward rows of different seasons share one table, so each lookup there filters by
 * season id. A nextId of 0 marks the row of a season's highest level.
 */
#include "game/table/lobby/SeasonPassTables.h"

namespace Game {

namespace {

DateTime toDate(TableCells& cells, std::string_view failure) {
    const auto date = DateTimeHelper::tryParseExact(cells.toString(), "yyyy-MM-dd");
    // After the report the row still gets a value, a default-constructed DateTime.
    if (!date)
        cells.reportBadCell(fmt::format("is not a date: {}", failure));
    return date.value_or(DateTime());
}

} // namespace

void SeasonPassRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    m_startDate = toDate(cells, "Failed SeasonPass start date");
    m_endDate = toDate(cells, "Failed SeasonPass date date");
    cells.read(m_nextId);
}

int SeasonPassTable::findTodaySeasonPassId() const {
    const DateTime today = DateTime::today();
    // Gives a single season: where two overlap, the row that findRow meets first wins.
    return idOf(findRow([&](const SeasonPassRow& row) { return row.isInDate(today); }));
}

void SeasonPassRewardRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_seasonPassId, m_level, m_normalRewardId, m_normalRewardValue, m_premiumRewardId, m_premiumRewardValue,
               m_nextId);
}

IdCount SeasonPassRewardRow::getReward(eSeasonPass type) const {
    switch (type) {
    case eSeasonPass::Free: return {m_normalRewardId, m_normalRewardValue};
    case eSeasonPass::Premium: return {m_premiumRewardId, m_premiumRewardValue};
    default: return {};
    }
}

int SeasonPassRewardTable::findMaxLevel(int seasonPassId) const {
    // Relies on the row with nextId 0 being the last level instead of comparing levels; without
    // such a row the result is 0.
    const auto last = findRow(
        [&](const SeasonPassRewardRow& row) { return row.seasonPassId() == seasonPassId && row.nextId() == 0; });
    return last ? last->level() : 0;
}

RowPtr<SeasonPassRewardRow> SeasonPassRewardTable::findRow(int seasonPassId, int level) const {
    return findRow(
        [&](const SeasonPassRewardRow& row) { return row.seasonPassId() == seasonPassId && row.level() == level; });
}

RowList<SeasonPassRewardRow> SeasonPassRewardTable::findRows(int seasonPassId, bool isSort) const {
    auto rows = findRows([&](const SeasonPassRewardRow& row) { return row.seasonPassId() == seasonPassId; });
    // A stable sort keeps rows of the same level in table order.
    if (isSort)
        std::ranges::stable_sort(rows, {}, &SeasonPassRewardRow::level);
    return rows;
}

void SeasonPassExpRow::parse(TableCells& cells) {
    TableRow::parse(cells);
    cells.read(m_type, m_nameId, m_exp);
}

} // namespace Game
