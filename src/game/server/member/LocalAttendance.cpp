/*
 * Tracks which reward of the month's sheet was taken last and whether another may be taken today.
 * A change of month or year starts a new sheet; otherwise the place in it is kept.
 */
#include "game/server/member/LocalAttendance.h"

#include "game/server/member/SavedValues.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"

namespace Game {

void LocalAttendance::describe(Fields<LocalAttendance>& f) {
    f("m_year", &LocalAttendance::m_year)("m_month", &LocalAttendance::m_month);
    f("m_lastReceiveDay", &LocalAttendance::m_lastReceiveDay);
    f("m_lastReceiveDate", &LocalAttendance::m_lastReceiveDate);
    f("m_isEnableReceiveReward", &LocalAttendance::m_isEnableReceiveReward);
}

void LocalAttendance::setToday(DateTime today) {
    m_year = today.year();
    m_month = today.month();
    m_lastReceiveDay = 0;
    // Forgetting the date as well lets the first reward of a new sheet be taken at once.
    m_lastReceiveDate = 0;
    m_isEnableReceiveReward = true;
}

// The day is a row of the sheet, or 0 before the first is taken.
void LocalAttendance::checkValid() {
    SavedValues::clamp("attendance day", m_lastReceiveDay, 0, tableOf<AttendanceTable>().lastRowId());
}

void LocalAttendance::checkMonthlyReset() {
    const DateTime today = DateTime::today();
    if (today.year() != m_year || today.month() != m_month)
        setToday(today);
}

void LocalAttendance::checkDailyReset() {
    // Must come first: a new sheet clears the day and date that the next line reads.
    checkMonthlyReset();
    m_isEnableReceiveReward = !isLastReceivedToday() && nextDay() > 0;
}

RowPtr<AttendanceRow> LocalAttendance::getLastReceiveDayAttendanceRow() const {
    return rowOf<AttendanceRow>(m_lastReceiveDay);
}

int LocalAttendance::nextDay() const {
    // 0 means nothing taken yet, so the sheet opens with day 1. After that the table leads on, and
    // 0 comes back when the row is not found.
    if (m_lastReceiveDay == 0)
        return 1;
    const auto row = getLastReceiveDayAttendanceRow();
    return row ? row->nextId() : 0;
}

void LocalAttendance::setReceive(int day) {
    // From here getRewardDay gives 0, so a caller who needs the day must read it before this call.
    m_isEnableReceiveReward = false;
    m_lastReceiveDay = day;
    m_lastReceiveDate = DateTime::today().ticks();
}

} // namespace Game
