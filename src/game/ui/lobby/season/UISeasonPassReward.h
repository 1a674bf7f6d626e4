#pragma once

#include "engine/ui/Label.h"
#include "game/server/member/LocalSeasonPass.h"
#include "game/ui/lobby/season/UISeasonPassRewardScrollView.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

// Counts down to the next season, and has the server start it.
class UISeasonPassLeftTime : public UIComponent {
public:
    static void describe(Fields<UISeasonPassLeftTime>& f) { f("m_leftTime", &UISeasonPassLeftTime::m_leftTime); }

    void initialize(int seasonPassId);

private:
    Routine coCountDown(int seasonPassId);

    Ref<Label> m_leftTime;
};

// The season's track of rewards, with the buttons for the premium pass and for claiming everything.
class UISeasonPassReward : public UIComponent {
public:
    struct PremiumPass {
        static void describe(Fields<PremiumPass>& f) { f("icon", &PremiumPass::icon)("button", &PremiumPass::button); }

        Ref<Object> icon;
        Ref<Object> button;
    };

    static void describe(Fields<UISeasonPassReward>& f);

    void onCreated() override;
    void initialize(const std::shared_ptr<LocalSeasonPass>& seasonPass);
    // Another season gets a new track.
    void reset(const std::shared_ptr<LocalSeasonPass>& seasonPass);
    void onBuyPremiumPass();
    void onReceiveAll();

private:
    void setActivePremiumPass(bool isActive) const;
    void requestBuyPremiumPass();
    void onLock(bool isLock) { m_isLock = isLock; }

    Ref<UISeasonPassRewardScrollView> m_scrollView;
    PremiumPass m_premiumPass;
    Ref<UIInteractableButton> m_receiveAll;
    Ref<UISeasonPassLeftTime> m_leftTime;
    bool m_isLock = false;
    int m_seasonPassId = 0;
    Vec3 m_oriPremiumIconPosition{0};
};

} // namespace Game
