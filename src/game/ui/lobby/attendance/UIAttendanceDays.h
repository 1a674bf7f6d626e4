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
    // What the claim button shows it gives: the day's reward and the gems that come with every claim.
    struct Gifts {
        static void describe(Fields<Gifts>& f) {
            f("rootObject", &Gifts::rootObject)("icon", &Gifts::icon)("count", &Gifts::count);
            f("bonusCount", &Gifts::bonusCount);
        }

        Ref<Object> rootObject;
        Ref<Image> icon;
        Ref<Label> count;
        Ref<Label> bonusCount;
    };

    static void describe(Fields<UIAttendanceDays>& f);

    void initialize(const LocalAttendance& attendance);
    void reset(const LocalAttendance& attendance);
    void onReceive() { requestReceiveAttendanceReward(); }

private:
    void checkEnableReceive(const LocalAttendance& attendance);
    // Nothing is shown for day 0.
    void showGifts(int day);
    void requestReceiveAttendanceReward();

    Ref<Object> m_dayParent;
    Ref<UIInteractableButton> m_receive;
    Gifts m_receiveGifts;
    std::vector<Ref<UIAttendanceDay>> m_days;
};

} // namespace Game
