/*
 * Puts a chapter's marker, rewards and clouds on the world map. A chapter found in the tables
 * requests its status, and the answer feeds all three parts; a chapter the tables lack gets the
 * lock marker and clouds without a request. The marker and reward widgets are created on first use
 * and then kept, so requestGetChapterStatus can be called again to refresh them, as UIWorldMap
 * does after rewards are received.
 */
#include "game/ui/lobby/worldmap/UIWorldMapChapter.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/lobby/LobbyWidgets.h"
#include "game/ui/lobby/worldmap/ChapterMarkers.h"
#include "game/ui/lobby/worldmap/UIWorldMapChapterReward.h"

namespace Game {

REGISTER_COMPONENT(UIWorldMapChapter);

void UIWorldMapChapter::describe(Fields<UIWorldMapChapter>& f) {
    f("m_chapterId", &UIWorldMapChapter::m_chapterId)("m_statusParent", &UIWorldMapChapter::m_statusParent);
    f("m_rewardParent", &UIWorldMapChapter::m_rewardParent)("m_clouds", &UIWorldMapChapter::m_clouds);
}

void UIWorldMapChapter::initialize(Ref<Object> safeArea) {
    m_safeArea = safeArea;
    if (tableOf<ChapterTable>().existRow(m_chapterId))
        return requestGetChapterStatus();
    // With no status to consult, 0 stands in for the last open chapter.
    loadStatus(eResource::UIWorldMapChapterLockStatus, 0);
    setActiveClouds(true);
}

void UIWorldMapChapter::requestGetChapterStatus() {
    const Req_GetChapterStatus request{.chapterId = m_chapterId};
    GameLocalDataHelper::getInstance()->request(request, [this](const Res_GetChapterStatus& res) {
        // A failed request leaves the marker, rewards and clouds as they were.
        if (!res.isSuccess())
            return;
        loadStatus(res.chapter->isAllClear(res.allDifficultyCount) ? eResource::UIWorldMapChapterCompleteStatus
                                                                   : eResource::UIWorldMapChapterNormalStatus,
                   res.lastOpenChapterId);
        loadReward(*res.chapter, res.allDifficultyCount);
        // With 3 as the last open chapter, chapter 4 stays under clouds, while chapters 3 and
        // below are clear.
        setActiveClouds(res.lastOpenChapterId < m_chapterId);
    });
}

void UIWorldMapChapter::addClickListener(UICallback action) {
    // Only the normal marker takes a custom action; with another kind of marker the action is
    // dropped. The marker must already be loaded, so call this after the status has arrived.
    if (const auto marker = m_status.as<UIWorldMapChapterNormalStatus>())
        marker->addClickListener(std::move(action));
}

void UIWorldMapChapter::removeClickListener() {
    if (const auto marker = m_status.as<UIWorldMapChapterNormalStatus>())
        marker->removeClickListener();
}

void UIWorldMapChapter::loadStatus(eResource resourceId, int lastOpenChapterId) {
    if (!m_status)
        m_status = loadWidget<UIWorldMapChapterSatus>(resourceId, m_statusParent);
    m_status->initialize(m_chapterId, lastOpenChapterId);
}

void UIWorldMapChapter::loadReward(const LocalChapter& chapter, int allDifficultyCount) {
    if (!m_reward)
        m_reward = loadWidget<UIWorldMapChapterReward>(eResource::UIWorldMapChapterReward, m_rewardParent);
    // Runs on each call, so an existing widget also receives the fresh chapter data.
    m_reward->initialize(chapter, allDifficultyCount);
}

void UIWorldMapChapter::setActiveClouds(bool isActive) {
    for (const Ref<Image>& cloud : m_clouds)
        cloud->object().setActive(isActive);
}

} // namespace Game
