#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ProgressEnums.h"
#include "game/server/member/LocalSeasonPass.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {
using namespace Zelnor;

class SeasonPassRewardRow;

// A level's mark on the track, and the way to it from the level before.
class UISeasonPassRewardScrollItemGauge : public Component {
public:
    static void describe(Fields<UISeasonPassRewardScrollItemGauge>& f);

    void initialize(int level, int shownLevel);
    void playAnimation(float time);

private:
    Ref<Object> m_bgLine;
    Ref<Object> m_circle;
    Ref<Image> m_bar;
};

// One level of the season, with its free and its premium reward.
class UISeasonPassRewardScrollItem : public UIScrollItem {
public:
    // Each is the name of a clip.
    NESTED_ENUM(eStatus, None, Default, EnableReceive, Received, Lock);

    struct Data : BaseData {
        std::shared_ptr<LocalSeasonPass> seasonPass;
        std::shared_ptr<const SeasonPassRewardRow> seasonPassRewardRow;
    };
    struct RewardItem {
        static void describe(Fields<RewardItem>& f) {
            f("icon", &RewardItem::icon)("value", &RewardItem::value)("animator", &RewardItem::animator);
        }
        void setStatus(eStatus newStatus, float normalizedTime, bool isForce = false);

        Ref<Image> icon;
        Ref<Label> value;
        Ref<Animator> animator;
        eStatus status = eStatus::None;
    };

    static void describe(Fields<UISeasonPassRewardScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    // Shows it as it was before the level-up that is still to be played, if there is one.
    void initStatus(const LocalSeasonPass& seasonPass, bool isForce);
    void updateStatus(const LocalSeasonPass& seasonPass, bool isForce);
    void updateStatus(eSeasonPass type, const LocalSeasonPass& seasonPass, bool isForce) {
        setStatus(type, seasonPass, 1, isForce);
    }
    void setEnableReceiveStatus(bool isActivePremium);
    void setEnableReceiveToReceived();
    void playGaugeAnimation(float time) { m_gauge->playAnimation(time); }
    void onReceiveFreeReward() { requestReceive(eSeasonPass::Free); }
    void onReceivePremiumReward() { requestReceive(eSeasonPass::Premium); }
    eStatus getStatus(eSeasonPass type) { return rewardItem(type).status; }
    int level() const { return m_level; }

private:
    RewardItem& rewardItem(eSeasonPass type) {
        return type == eSeasonPass::Free ? m_freeRewardItem : m_premiumRewardItem;
    }
    void setStatus(eSeasonPass type, const LocalSeasonPass& seasonPass, float normalizedTime, bool isForce);
    void requestReceive(eSeasonPass type);

    Ref<Label> m_levelText;
    RewardItem m_freeRewardItem;
    RewardItem m_premiumRewardItem;
    Ref<UISeasonPassRewardScrollItemGauge> m_gauge;
    int m_level = 0;
};

} // namespace Game
