/*
 * Runs the attendance window. Opening requests the attendance, and the answer fills the day board
 * and starts a countdown to the end of its month. When that runs out a reset is requested, and its
 * answer comes back as a message that redraws the board and starts the next countdown. A second
 * message brings the gems of a claim from the board to the window.
 */
#include "game/ui/lobby/attendance/UIAttendanceWindow.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AttendancePackets.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/attendance/UIAttendanceDays.h"
#include "game/world/messages/SetCurrencyItemMsg.h"
#include "zelnor/time/DateTime.h"
#include "zelnor/time/TimeHelper.h"

namespace Game {

REGISTER_COMPONENT(UIAttendanceLeftTime);
REGISTER_COMPONENT(UIAttendanceWindow);

void UIAttendanceLeftTime::initialize(const LocalAttendance& attendance) {
    // This runs again after every reset. An older countdown left alive would write to the same
    // label and request a reset of its own.
    stopAllRoutines();
    startRoutine(coUpdate(attendance.year(), attendance.month()));
}

Routine UIAttendanceLeftTime::coUpdate(int year, int month) {
    // The first of the month plus one month is the moment the month is over, across the year's end
    // too: 2024 and 12 give 1 January 2025.
    const DateTime end = DateTime(year, month, 1).addMonths(1);
    // If that month has already passed, the loop is skipped and the reset is requested at once.
    for (DateTime now = DateTime::now(); now < end; now = DateTime::now()) {
        int d = 0, h = 0, m = 0, s = 0;
        TimeHelper::secondToTime(static_cast<int>(end.secondsSince(now)), d, h, m, s);
        setLeftTime(d, h, m, s);
        co_await waitSeconds(1);
    }
    setLeftTime(0, 0, 0, 0);
    requestResetAttendance();
}

void UIAttendanceLeftTime::setLeftTime(int d, int h, int m, int s) {
    m_leftTime->text = StringHelper::toLeftTime(d, h, m, s);
}

void UIAttendanceLeftTime::requestResetAttendance() {
    // The callback captures nothing and passes the new attendance on by message, so one handler
    // can renew both the board and the countdown.
    GameLocalDataHelper::getInstance()->request(Req_ResetAttendance{}, [](const Res_ResetAttendance& res) {
        if (res.isSuccess())
            sendMessage(eUIMessage::ResetAttendance, res.attendance);
    });
}

void UIAttendanceWindow::describe(Fields<UIAttendanceWindow>& f) {
    f("m_leftTime", &UIAttendanceWindow::m_leftTime)("m_attendanceDays", &UIAttendanceWindow::m_attendanceDays);
    f("m_subscriptionGem", &UIAttendanceWindow::m_subscriptionGem);
}

void UIAttendanceWindow::onCreated() {
    UIGameWindow::onCreated();
    // The countdown sends the first message and the day board the second; neither holds a
    // reference to this window.
    registMessage(eUIMessage::ResetAttendance, &UIAttendanceWindow::resetAttendanceCallback);
    registMessage(eUIMessage::ReceiveSubscriptionGem, &UIAttendanceWindow::onReceiveSubscriptionGem);
}

void UIAttendanceWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    requestGetAttenance();
}

void UIAttendanceWindow::requestGetAttenance() {
    GameLocalDataHelper::getInstance()->request(Req_GetAttendance{}, [this](const Res_GetAttendance& res) {
        // After a failure neither the board is filled nor the countdown started.
        if (!res.isSuccess())
            return;
        m_attendanceDays->initialize(*res.attendance);
        m_leftTime->initialize(*res.attendance);
    });
}

void UIAttendanceWindow::resetAttendanceCallback(const std::shared_ptr<LocalAttendance>& attendance) {
    // The day widgets exist by now, so a reset is enough. The countdown needs the new year and
    // month, and the badge is refreshed because the new attendance may have a reward to claim.
    m_attendanceDays->reset(*attendance);
    m_leftTime->initialize(*attendance);
    GameUINotificationHelper::getInstance()->refresh(eNotification::AttendanceReward);
}

void UIAttendanceWindow::onReceiveSubscriptionGem(const LocalItemPtr& gem) {
    SetCurrencyItemMsg::post(eUICurrencyPosition::Main, gem, m_subscriptionGem);
}

} // namespace Game
