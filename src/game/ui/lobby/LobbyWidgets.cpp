/*
 * Gathers small steps shared by lobby screens: greying an icon, playing a sound, moving the map to
 * a stage by messages, and finding the stage for a quick battle.
 */
#include "game/ui/lobby/LobbyWidgets.h"

#include "game/common/SoundIds.h"
#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

void showAsTaken(Image& icon) {
    icon.grey = 1;
    icon.color = GameSettings::instance()->common().grayScaleIconColor;
}

void playGaugeFillSound() {
    GameSoundHelper::getInstance()->playSingle(toInt(eUISfx::GaugeFill));
}

void goToStage(int stageId) {
    // The chapter goes first, because a chapter's list can only highlight a stage it already
    // holds.
    UIComponent::sendMessage(eUIMessage::SelectWorldMapChapter, rowOf<StageRow>(stageId)->chapterId());
    UIComponent::sendMessage(eUIMessage::SelectWorldMapStage, stageId);
}

// Two requests run in a chain: the stage status gives the chapter, and that chapter's lock decides
// the answer. When it is locked, prevId leads to the chapter whose last stage is given instead.
void requestQuickBattleStageId(const std::function<void(int stageId)>& callback) {
    const auto server = GameLocalDataHelper::getInstance();
    server->requestGetStageStatus([&](const std::shared_ptr<LocalStageStatus>& status) {
        const int chapterId = rowOf<StageRow>(status->lastOpenStageId())->chapterId();
        server->requestGetIsChapterLock(chapterId, [&](bool isLock) {
            callback(isLock ? tableOf<StageTable>().getLastStageId(rowOf<ChapterRow>(chapterId)->prevId())
                            : status->lastOpenStageId());
        });
    });
}

} // namespace Game
