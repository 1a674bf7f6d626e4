#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {
using namespace Zelnor;

class LocalAttendance;

// One day of the attendance board.
class UIAttendanceDay : public Component {
public:
    static void describe(Fields<UIAttendanceDay>& f);

    void initialize(int day, int lastReceiveDay);
    void setActiveEnableReceive(bool isActive) { m_enableReceive->setActive(isActive); }
    void setReceived();

    Ref<Object> icon() const { return &m_icon->object(); }

private:
    void setSevenDayBg(int day);

    Ref<Label> m_day;
    Ref<Image> m_icon;
    Ref<Image> m_bg;
    Ref<Label> m_count;
    Ref<Object> m_received;
    Ref<Object> m_enableReceive;
};

// The board, and the button that claims its next day.
class UIAttendanceDays : public UIComponent {
public:
    static void describe(Fields<UIAttendanceDays>& f);

    void initialize(const LocalAttendance& attendance);
    void reset(const LocalAttendance& attendance);
    void onReceive() { requestReceiveAttendanceReward(); }

private:
    void checkEnableReceive(const LocalAttendance& attendance);
    void requestReceiveAttendanceReward();

    Ref<Object> m_dayParent;
    Ref<UIInteractableButton> m_receive;
    std::vector<Ref<UIAttendanceDay>> m_days;
};

} // namespace Game
