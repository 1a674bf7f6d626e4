/*
 * Declares the scrolling list of missions and the entry it is made of. The list receives a shared
 * set of missions and turns it into a data record for each entry, which carries the mission, its
 * class and the table that holds its row. An entry copies the id, type and class into its own
 * members, and its claim and move actions later work from those.
 */
#pragma once

#include "engine/ui/Label.h"
#include "game/common/ProgressEnums.h"
#include "game/table/eTable.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/gauge/UIGaugeImage.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {
using namespace Zelnor;

class LocalMission;
class LocalMissions;
struct Res_ReceiveMissionReward;

// A mission: its progress, its rewards, and a button that claims them or leads to where it is done.
class UIMissionScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        eMissionClass missionClass = eMissionClass::Daily;
        // Follows from missionClass, and initialize looks up the mission's row in it.
        eTable table{};
        std::shared_ptr<LocalMission> mission;
    };
    struct Reward {
        static void describe(Fields<Reward>& f) {
            f("rootObject", &Reward::rootObject)("value", &Reward::value)("check", &Reward::check);
        }

        // Turned off for the gem reward of missions outside the account class.
        Ref<Object> rootObject;
        Ref<Label> value;
        Ref<Object> check;
    };
    struct RewardStatus {
        static void describe(Fields<RewardStatus>& f) {
            f("receive", &RewardStatus::receive)("move", &RewardStatus::move)("complete", &RewardStatus::complete);
        }

        Ref<Object> receive;
        Ref<UIInteractableButton> move;
        Ref<Object> complete;
    };

    static void describe(Fields<UIMissionScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void onReceiveReward();
    void onMove() { go(m_missionType); }
    eMission missionType() const { return m_missionType; }
    eMissionClass missionClass() const { return m_missionClass; }

private:
    void setReceiveRewardStatus(bool isReceived, bool isClear) const;
    void onReceived(const Res_ReceiveMissionReward& res) const;
    static void go(eMission missionType);

    Ref<Label> m_desc;
    Ref<Label> m_progress;
    Ref<UIGaugeImage> m_progressBar;
    Reward m_rewardGem;
    Reward m_rewardGold;
    RewardStatus m_rewardStatus;
    int m_missionId = 0;
    // Stays None until initialize, and go does nothing for None, so an early onMove has no effect.
    eMission m_missionType = eMission::None;
    eMissionClass m_missionClass = eMissionClass::Daily;
};

// Missions to claim come first, and those that are claimed last.
class UIMissionScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        std::shared_ptr<LocalMissions> missions;
    };

    // The missions pointer must be set, as it is dereferenced without a check.
    void initialize(const BaseData& data) override { initMission(*data.as<Data>().missions); }

private:
    void initMission(const LocalMissions& missions);
};

} // namespace Game
