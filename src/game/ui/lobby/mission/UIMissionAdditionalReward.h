#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "game/common/ProgressEnums.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {
using namespace Zelnor;

class LocalAdditionalMissionReward;

// Gems for having claimed a number of missions.
class UIMissionAdditionalRewardData : public Component {
public:
    NESTED_ENUM(eStatus, None, Default, EnableReceive, Received);
    // Each is the name of a clip.
    NESTED_ENUM(eGaugeMotion, Default, Active);
    NESTED_ENUM(eRewardMotion, Default, EnableReceive, Received);

    static void describe(Fields<UIMissionAdditionalRewardData>& f);

    void onEnabled() override;
    void initialize(int id, bool isReceived, int clearCount, eMissionClass missionClass);
    void checkClearCount(eMissionClass missionClass, int clearCount);
    void onReceive();

private:
    void setStatus(eStatus status, float normalizedTime);

    Ref<Animator> m_gaugeAnimator;
    Ref<Animator> m_rewardAnimator;
    Ref<Label> m_rewarcValue;
    Ref<UIInteractableButton> m_receiveReward;
    Ref<Label> m_clearCount;
    eStatus m_status = eStatus::None;
    int m_additionalMissionRewardId = 0;
    eMissionClass m_missionClass = eMissionClass::Daily;
};

// The strip of those bonuses over the daily or the weekly list. It needs a slot for each row of its type.
class UIMissionAdditionalReward : public UIComponent {
public:
    static void describe(Fields<UIMissionAdditionalReward>& f);

    void onCreated() override;
    void initialize(const LocalAdditionalMissionReward& reward, int clearCount, eMissionClass missionClass);

private:
    void initDatas(const LocalAdditionalMissionReward& reward, int clearCount, eMissionClass missionClass);
    void setClearCount(int clearCount) const;
    void onClearMission(eMissionClass missionClass, int clearCount);

    eAdditionalMissionReward m_rewardType = eAdditionalMissionReward::None;
    Ref<Label> m_clearMissionCount;
    std::vector<Ref<UIMissionAdditionalRewardData>> m_datas;
    std::optional<eMissionClass> m_missionClass;
};

} // namespace Game
