/*
 * Names the kinds of badge and offers grouped refreshes, so code that changes missions or the
 * season pass need not know which badges depend on them.
 */
#pragma once

#include "game/common/ProgressEnums.h"
#include "zelnor/ui/badge/UINotification.h"

namespace Game {

using namespace Zelnor;

NAMED_ENUM(eNotification, StageFirstClearReward, DailyMissionReward, WeeklyMissionReward, AccountMissionReward,
           SeasonPassReward, AllMissionsReward, RankingReward, AttendanceReward, GeneralShopAutoRenewal,
           PackageShopReward);

// Where code announces that a kind of badge may have changed.
class GameUINotificationHelper : public UINotificationHelper<eNotification> {
public:
    static Ref<GameUINotificationHelper> getInstance() { return instance().as<GameUINotificationHelper>(); }

    void refreshSeasonPass();
    // Refreshes the badge of that class and the combined one; does nothing for a class that has no
    // badge.
    void refreshMission(eMissionClass missionClass);
    void refreshMissions();
};

} // namespace Game
