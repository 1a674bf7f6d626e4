/*
 * Maps progress events to the badges they may affect and refreshes each of those, including the
 * combined AllMissionsReward badge.
 */
#include "game/ui/common/badge/GameUINotificationHelper.h"

namespace Game {

REGISTER_COMPONENT(GameUINotificationHelper);

void GameUINotificationHelper::refreshSeasonPass() {
    refresh(eNotification::SeasonPassReward);
    refresh(eNotification::AllMissionsReward);
}

void GameUINotificationHelper::refreshMission(eMissionClass missionClass) {
    switch (missionClass) {
    case eMissionClass::Daily: refresh(eNotification::DailyMissionReward); break;
    case eMissionClass::Weekly: refresh(eNotification::WeeklyMissionReward); break;
    case eMissionClass::Account: refresh(eNotification::AccountMissionReward); break;
    // A class without a badge of its own returns here and leaves the combined badge alone, which
    // lets refreshMissions loop over the whole enum without a filter.
    default: return;
    }
    refresh(eNotification::AllMissionsReward);
}

void GameUINotificationHelper::refreshMissions() {
    for (const eMissionClass missionClass : enumValues<eMissionClass>())
        refreshMission(missionClass);
    refresh(eNotification::AllMissionsReward);
}

} // namespace Game
