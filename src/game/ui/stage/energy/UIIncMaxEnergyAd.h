#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/widget/UIToolTip.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

// Raises the most energy that can be stored, a few times in each stage.
class UIIncMaxEnergyAd : public UIComponent {
public:
    struct ToolTip {
        static void describe(Fields<ToolTip>& f) {
            f("rootObject", &ToolTip::rootObject)("showTime", &ToolTip::showTime)("arrowAnchor", &ToolTip::arrowAnchor);
        }

        Ref<Object> rootObject;
        float showTime = 2;
        UIToolTip::eArrowAnchor arrowAnchor = UIToolTip::eArrowAnchor::LB;
    };

    static void describe(Fields<UIIncMaxEnergyAd>& f);

    void initialize();
    // Only the first few times ever.
    void showToolTip();
    void onClick();

private:
    // Counts the showing that it allows.
    static void isEnableShowToolTip(const std::function<void(bool)>& callback);

    void loadToolTip();
    void requestIncMaxEnergy();
    bool isDisableIncMaxEnergy() const;
    void setActiveCoolTime(bool isActive) { m_coolTime->object().setActive(isActive); }
    void startCoolTime();

    Ref<Label> m_max;
    ToolTip m_toolTip;
    Ref<UICoolTimeDt> m_coolTime;
    int m_incCount = 0;
};

} // namespace Game
