#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/store/LocalItem.h"

namespace Game {

class LocalAttendance;
class UIAttendanceDays;

// Counts down to the end of the month, and then has the board started anew.
class UIAttendanceLeftTime : public UIComponent {
public:
    static void describe(Fields<UIAttendanceLeftTime>& f) { f("m_leftTime", &UIAttendanceLeftTime::m_leftTime); }

    void initialize(const LocalAttendance& attendance);

private:
    Routine coUpdate(int year, int month);
    void setLeftTime(int d, int h, int m, int s);
    static void requestResetAttendance();

    Ref<Label> m_leftTime;
};

// The month's daily gifts.
class UIAttendanceWindow : public UIGameWindow {
public:
    static void describe(Fields<UIAttendanceWindow>& f);

    void onCreated() override;
    void initialize(const UIWidgetData& data) override;

private:
    void requestGetAttenance();
    void resetAttendanceCallback(const std::shared_ptr<LocalAttendance>& attendance);
    void onReceiveSubscriptionGem(const LocalItemPtr& gem);

    Ref<UIAttendanceLeftTime> m_leftTime;
    Ref<UIAttendanceDays> m_attendanceDays;
    // Where the gems that come with every claim fly from.
    Ref<Object> m_subscriptionGem;
};

} // namespace Game
