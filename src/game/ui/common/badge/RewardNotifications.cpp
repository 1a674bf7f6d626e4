/*
 * Decides whether each reward badge is lit. Every ask() here sends a request to the local server
 * and, through lightIf, tests the answer for a reward that can be claimed. The chapter badge alone
 * takes two steps: it first reads the overall stage status and asks for the chapter only if the
 * player has got that far.
 */
#include "game/ui/common/badge/RewardNotifications.h"

#include "game/server/member/LocalAttendance.h"
#include "game/server/member/LocalChapter.h"
#include "game/server/member/LocalMission.h"
#include "game/server/member/LocalSeasonPass.h"
#include "game/server/packet/AttendancePackets.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/server/packet/MissionPackets.h"
#include "game/server/packet/SeasonPassPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"

namespace Game {

REGISTER_COMPONENT(UIMissionRewardNotification);
REGISTER_COMPONENT(UIAllMissionsRewardNotification);
REGISTER_COMPONENT(UISeasonPassRewardNotification);
REGISTER_COMPONENT(UIAllSeasonPassRewardNotification);
REGISTER_COMPONENT(UIAttendanceRewardNotification);
REGISTER_COMPONENT(UIStageFirstClearRewardNotification);
REGISTER_COMPONENT(UIChapterFirstClearRewardNotification);

namespace {

// True between clearing a stage and claiming its reward: the stage must count as clear at the
// difficulty of its last clear, and the reward must not be received yet.
bool hasFirstClearReward(int stageId, const LocalStageStatus& status, const LocalStageProgress& progress) {
    return status.isClear(stageId, progress.lastClearDifficulty()) && !progress.isReceivedFirstClearReward();
}

} // namespace

void UIMissionRewardNotification::ask() {
    lightIf(Req_GetMissions{.missionClass = m_missionClass},
            [](const auto& res) { return res.missions->isEnableReceiveReward(); });
}

// Lit if any one of the three mission groups has something to claim, so one request replaces
// three.
void UIAllMissionsRewardNotification::ask() {
    lightIf(Req_GetAllMissions{}, [](const auto& res) {
        return res.dailyMissions->isEnableReceiveReward() || res.weeklyMissions->isEnableReceiveReward() ||
               res.accountMissions->isEnableReceiveReward();
    });
}

void UISeasonPassRewardNotification::ask() {
    lightIf(Req_GetSeasonPass{.isOnlyGetSeasonPasss = true},
            [](const auto& res) { return res.seasonPass->isEnableReceiveReward(); });
}

void UIAttendanceRewardNotification::ask() {
    lightIf(Req_GetAttendance{}, [](const auto& res) { return res.attendance->isEnableReceiveReward(); });
}

// The stage id is read again for the test, so the badge's cell must still be on the stage that was
// asked for.
void UIStageFirstClearRewardNotification::ask() {
    lightIf(Req_GetStageProgress{.stageId = stageId()},
            [this](const auto& res) { return hasFirstClearReward(stageId(), *res.stageStatus, *res.stageProgress); });
}

void UIChapterFirstClearRewardNotification::ask() {
    const int chapterId = m_worldMapChapter->chapterId();
    const auto& stages = tableOf<StageTable>();
    GameLocalDataHelper::getInstance()->requestGetStageStatus([&](const std::shared_ptr<LocalStageStatus>& status) {
        // Turns the badge off without a second request when the chapter has no stages or its first
        // stage lies beyond the last clear. With a first stage id of 11 and a last clear of 10, 10
        // < 11 ends it here; a last clear of 11 goes on. This needs stage ids that rise in playing
        // order. The count is tested first, so getFirstStageId is not called for an empty chapter.
        if (stages.getStageCount(chapterId) == 0 || status->lastClearStageId() < stages.getFirstStageId(chapterId))
            return setActive(false);
        lightIf(Req_GetChapter{.chapterId = chapterId}, [&](const auto& res) {
            // One stage with an unclaimed reward is enough; the search stops at the first.
            return std::ranges::any_of(stages.getStageIds(chapterId), [&](int stageId) {
                return hasFirstClearReward(stageId, *status, *res.chapter->getStageProgress(stageId));
            });
        });
    });
}

} // namespace Game
