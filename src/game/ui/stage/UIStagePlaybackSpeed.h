#pragma once

#include "game/world/StageHelper.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

// Switches to double speed and back, for those who hold the premium pass.
class UIStagePlaybackSpeed : public UIComponent {
public:
    static void describe(Fields<UIStagePlaybackSpeed>& f);

    void onStarted() override;
    void onClick();
    // A result window has put the time scale back to 1.
    void beginBattle() { setPlaybackSpeed(StageHelper::instance().playbackSpeed()); }
    void setPlaybackSpeed(eStagePlaybackSpeed playbackSpeed);

private:
    void requestGetSeasonPass();
    Routine coShowNeedPremiumPass();

    Ref<Object> m_oneSpeed;
    Ref<Object> m_twoSpeed;
    Ref<Object> m_needPremiumPass;
    float m_showNeedPremiumPassTime = 3;
    bool m_isActivePremium = false;
};

} // namespace Game
