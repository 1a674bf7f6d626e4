/*
 * Drives the markers that stand on the chapters of the world map. A click on a complete or an open
 * normal marker sends SelectWorldMapChapter with the chapter id, which UIWorldMap answers by
 * moving the camera there. The normal marker also asks whether its chapter is locked; if so, it
 * refuses clicks, shows a tooltip with the unlock condition and lets onLock lead the player to the
 * stage that opens the chapter.
 */
#include "game/ui/lobby/worldmap/ChapterMarkers.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/common/widget/UIChapterUnlockToolTip.h"
#include "game/ui/lobby/LobbyWidgets.h"

namespace Game {

REGISTER_COMPONENT(UIWorldMapChapterLockSatus);
REGISTER_COMPONENT(UIWorldMapChapterCompleteStatus);
REGISTER_COMPONENT(UIWorldMapChapterNormalStatus);

void UIWorldMapChapterCompleteStatus::describe(Fields<UIWorldMapChapterCompleteStatus>& f) {
    f("m_chapterIdText", &UIWorldMapChapterCompleteStatus::m_chapterIdText);
    f.method("onClick", &UIWorldMapChapterCompleteStatus::onClick);
}

void UIWorldMapChapterCompleteStatus::initialize(int chapterId, int lastOpenChapterId) {
    UIWorldMapChapterSatus::initialize(chapterId, lastOpenChapterId);
    m_chapterIdText->text = std::to_string(chapterId);
}

void UIWorldMapChapterCompleteStatus::onClick() {
    // Needs no check for being open, unlike the normal marker.
    sendMessage(eUIMessage::SelectWorldMapChapter, chapterId());
}

void UIWorldMapChapterNormalStatus::describe(Fields<UIWorldMapChapterNormalStatus>& f) {
    using Self = UIWorldMapChapterNormalStatus;
    f("m_chapterIdText", &Self::m_chapterIdText)("m_lastOpen", &Self::m_lastOpen)("m_chapterLock",
                                                                                  &Self::m_chapterLock);
    f.method("onClick", &Self::onClick);
    f.method("onLock", &Self::onLock);
}

void UIWorldMapChapterNormalStatus::initialize(int chapterId, int lastOpenChapterId) {
    UIWorldMapChapterSatus::initialize(chapterId, lastOpenChapterId);
    m_chapterIdText->text = std::to_string(chapterId);
    // Marks only the newest open chapter. With 3 as the last open one, chapter 2 is open without
    // the mark, 3 is open with it, and 4 is not open.
    m_lastOpen->setActive(lastOpenChapterId == chapterId);
    m_isOpen = lastOpenChapterId >= chapterId;
    GameLocalDataHelper::getInstance()->requestGetIsChapterLock(chapterId, [&](bool isLock) {
        m_chapterLock.rootObject->setActive(isLock);
        if (!isLock)
            return;
        // A lock overrides the comparison above, so a chapter within the open range still refuses
        // clicks.
        m_isOpen = false;
        loadLockToolTip(chapterId);
    });
}

void UIWorldMapChapterNormalStatus::onClick() {
    if (!m_isOpen)
        return;
    // A copy, as the action may remove itself.
    callIfSet(UICallback(m_customAction));
    sendMessage(eUIMessage::SelectWorldMapChapter, chapterId());
}

void UIWorldMapChapterNormalStatus::onLock() {
    // The id is filled in by loadLockToolTip, so this relies on the lock answer having come first.
    const int stageId = rowOf<StageDifficultyRow>(m_unlockStageDifficultyId)->stageId();
    // The stage window lets anyone in, so a stage that is still out of reach gives way to the newest one.
    requestQuickBattleStageId([&](int newestStageId) { goToStage(std::min(stageId, newestStageId)); });
}

void UIWorldMapChapterNormalStatus::loadLockToolTip(int chapterId) {
    // Kept in a field because onLock needs it later, besides the tooltip here.
    m_unlockStageDifficultyId = rowOf<ChapterRow>(chapterId)->unlockStageDifficultyId();
    loadWidget<UIChapterUnlockToolTip>(eResource::UIChapterUnlockToolTip, m_chapterLock.toolTipParent)
        ->initialize(m_unlockStageDifficultyId);
}

} // namespace Game
