/*
 * Builds the attendance board and claims its next reward. The day widgets are created once; reset
 * then redraws them, and checkEnableReceive marks the day that can be claimed. A successful claim
 * updates the button, the gift preview and the claimed day in place, without redrawing the board.
 * Days count from 1 but m_days is indexed from 0, so each lookup subtracts 1.
 */
#include "game/ui/lobby/attendance/UIAttendanceDays.h"

#include "game/common/Define.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AttendancePackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"
#include "game/table/lobby/ItemTables.h"
#include "game/table/lobby/ShopTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/badge/GameUINotificationHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIAttendanceDay);
REGISTER_COMPONENT(UIAttendanceDays);

namespace {

// Used for the day's cell and for the claim preview, so both show a reward in the same way.
void showReward(const AttendanceRow& row, Image& icon, Label& count) {
    icon.sprite = GameResourceHelper::getInstance()->getSprite(rowOf<ItemRow>(row.rewardId())->spriteId());
    count.text = StringHelper::toX(row.rewardValue());
}

} // namespace

void UIAttendanceDay::describe(Fields<UIAttendanceDay>& f) {
    f("m_day", &UIAttendanceDay::m_day)("m_icon", &UIAttendanceDay::m_icon)("m_bg", &UIAttendanceDay::m_bg);
    f("m_count", &UIAttendanceDay::m_count)("m_received", &UIAttendanceDay::m_received);
    f("m_enableReceive", &UIAttendanceDay::m_enableReceive);
}

void UIAttendanceDay::initialize(int day, int lastReceiveDay) {
    m_day->text = std::to_string(day);
    showReward(*rowOf<AttendanceRow>(day), *m_icon, *m_count);
    // With a last received day of 3, days 1 to 3 carry the mark and day 4 does not.
    m_received->setActive(day <= lastReceiveDay);
    // Clears a mark left from before a reset. The claimable day gets its mark back from
    // checkEnableReceive, which runs after all days are initialized.
    setActiveEnableReceive(false);
    setSevenDayBg(day);
}

void UIAttendanceDay::setReceived() {
    m_received->setActive(true);
    setActiveEnableReceive(false);
}

void UIAttendanceDay::setSevenDayBg(int day) {
    // Days 7, 14, 21 and so on get their own background. It never has to be put back, since a
    // widget keeps the same day number through every reset.
    if (day % 7 == 0)
        m_bg->sprite = GameResourceHelper::getInstance()->getSprite(eResource::AttendanceSevenDayBg);
}

void UIAttendanceDays::describe(Fields<UIAttendanceDays>& f) {
    f("m_dayParent", &UIAttendanceDays::m_dayParent)("m_receive", &UIAttendanceDays::m_receive);
    f("m_receiveGifts", &UIAttendanceDays::m_receiveGifts);
    f.method("onReceive", &UIAttendanceDays::onReceive);
}

void UIAttendanceDays::initialize(const LocalAttendance& attendance) {
    // Only missing widgets are loaded, so initializing again creates no second set.
    while (std::ssize(m_days) < Define::MAX_ATTENDANCE_DAY)
        m_days.push_back(loadWidget<UIAttendanceDay>(eResource::UIAttendanceDay, m_dayParent));
    reset(attendance);
}

void UIAttendanceDays::reset(const LocalAttendance& attendance) {
    for (int i = 0; i < std::ssize(m_days); ++i)
        m_days[i]->initialize(i + 1, attendance.lastReceiveDay());
    checkEnableReceive(attendance);
}

void UIAttendanceDays::checkEnableReceive(const LocalAttendance& attendance) {
    m_receive->setInteractable(attendance.isEnableReceiveReward());
    // A day of 0 means that there is nothing to mark. Day 5 is found at index 4.
    const int day = attendance.getRewardDay();
    if (day > 0)
        m_days.at(day - 1)->setActiveEnableReceive(true);
    showGifts(day);
}

void UIAttendanceDays::showGifts(int day) {
    // The return below also keeps the table from being asked for a row of day 0.
    m_receiveGifts.rootObject->setActive(day > 0);
    if (day <= 0)
        return;
    showReward(*rowOf<AttendanceRow>(day), *m_receiveGifts.icon, *m_receiveGifts.count);
    // The bonus comes from one fixed row, so it is the same for every day.
    m_receiveGifts.bonusCount->text = StringHelper::toX(rowOf<GemSubscriptionRow>(1)->dailyGem());
}

void UIAttendanceDays::requestReceiveAttendanceReward() {
    const Req_ReceiveAttendanceReward request{.isGemSubscription = true};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_ReceiveAttendanceReward& res) {
        if (!res.isSuccess())
            return;
        // The button stays off until checkEnableReceive runs again, and day 0 hides the preview.
        m_receive->setInteractable(false);
        showGifts(0);
        const Ref<UIAttendanceDay> day = m_days.at(res.day - 1);
        day->setReceived();
        // Only currency is posted to the currency display, with the day's icon as its source.
        for (const AddItemResults::Result& result : res.addItemResults.results)
            if (result.item->type().main == toInt(eItem::Currency))
                SetCurrencyItemMsg::post(eUICurrencyPosition::Main, result.item, day->icon());
        // The board does not know the object these gems start from, so it leaves them to the
        // window by message.
        if (res.subscriptionGem)
            sendMessage(eUIMessage::ReceiveSubscriptionGem, res.subscriptionGem);
        GameUINotificationHelper::getInstance()->refresh(eNotification::AttendanceReward);
    });
}

} // namespace Game
