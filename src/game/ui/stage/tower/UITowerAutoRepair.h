/*
 * Declares a toggle component that switches between a manual and an automatic mode, each with its
 * own set of colours. It starts in manual once onStarted runs, and the public setStatus takes the
 * mode while a private overload takes the colours to show. The repair loop is a coroutine whose
 * handle is kept so that it can be stopped.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/StageEnums.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

class OurTower;

// A toggle that spends minerals on the towers that are about to fall, the cheapest first.
class UITowerAutoRepair : public UIComponent {
public:
    // The colours of one mode; m_auto and m_manual each hold a set.
    struct Status {
        static void describe(Fields<Status>& f) {
            f("bgColor", &Status::bgColor)("iconColor", &Status::iconColor)("textColor", &Status::textColor);
        }

        Color bgColor;
        Color iconColor;
        Color textColor;
    };
    struct ToolTip {
        static void describe(Fields<ToolTip>& f) {
            f("rootObject", &ToolTip::rootObject)("showDelay", &ToolTip::showDelay)("showTime", &ToolTip::showTime);
        }

        Ref<Object> rootObject;
        float showDelay = 2;
        float showTime = 2;
    };

    static void describe(Fields<UITowerAutoRepair>& f);

    void onStarted() override { setStatus(eTowerAutoRepairStatus::Manual); }
    // Hides it on a map without tower sites.
    void initialize();
    void beginBattle();
    void onToggle();
    void setStatus(eTowerAutoRepairStatus status);

private:
    void setStatus(const Status& status, bool isActiveEffect);
    void startAutoRepair();
    // Empties m_coAutoRepair before stopping the handle it held, so the member never keeps a
    // stopped routine and a later start finds it clear.
    void stopAutoRepair() { std::exchange(m_coAutoRepair, {}).stop(); }
    Routine coAutoRepair();
    void repairCheapest(float threshold);
    void requestRepairTower(OurTower& tower);
    void showToolTip();
    Routine coShowToolTip();

    Ref<Object> effector;
    Ref<Label> m_text;
    Ref<Image> m_icon;
    Ref<Image> m_bg;
    Status m_auto;
    Status m_manual;
    float m_autoRepairInterval = 1;
    ToolTip m_toolTip;
    RoutineHandle m_coAutoRepair;
};

} // namespace Game
