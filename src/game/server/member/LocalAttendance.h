#pragma once

#include "engine/reflect/Fields.h"
#include "zelnor/time/DateTime.h"

namespace Game {
using namespace Zelnor;

class AttendanceRow;

// The month's sheet of daily rewards, taken one a day in table order whatever the date.
class LocalAttendance {
public:
    static void describe(Fields<LocalAttendance>& f);

    int year() const { return m_year; }
    int month() const { return m_month; }
    int lastReceiveDay() const { return m_lastReceiveDay; }
    bool isEnableReceiveReward() const { return m_isEnableReceiveReward; }

    // Starts a new sheet.
    void setToday(DateTime today);
    void checkValid();
    void checkMonthlyReset();
    void checkDailyReset();

    std::shared_ptr<const AttendanceRow> getLastReceiveDayAttendanceRow() const;
    // The day that may be taken now, or 0.
    int getRewardDay() const { return m_isEnableReceiveReward ? nextDay() : 0; }
    void setReceive(int day);
    bool isReceivedTodayReward() const { return isLastReceivedToday() && !m_isEnableReceiveReward; }

private:
    int nextDay() const;
    bool isLastReceivedToday() const { return m_lastReceiveDate == DateTime::today().ticks(); }

    int m_year = 0;
    int m_month = 0;
    int m_lastReceiveDay = 0;
    Ticks m_lastReceiveDate = 0;
    bool m_isEnableReceiveReward = false;
};

} // namespace Game
