#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

// Offers a gift of minerals, once in a while. The stage is paused, so the wait runs on here in real time.
class UIOutOfMineralWindow : public UIGameWindow {
public:
    static void describe(Fields<UIOutOfMineralWindow>& f);

    void Dispose() override;
    void initialize(const UIWidgetData& data) override;
    void onAd();

private:
    static void setCoolTime();
    void setAdMineral();
    void setText();
    void checkAdCoolTime();
    void setActiveCoolTime(bool isActive);
    void requestReceiveAdMineral();

    Ref<Object> m_mineralIcon;
    Ref<Label> m_adMineral;
    Ref<UIInteractableButton> m_adButton;
    Ref<UICoolTimeDt> m_adCoolTime;
    Ref<Label> m_text;
};

} // namespace Game
