/*
 * Steers the world map camera and refreshes chapters whose rewards have been received. initialize
 * sets up the chapters and the camera, then uses the stage status to aim at the chapter being
 * played and to limit panning to the chapters opened so far. After that the map is driven by
 * messages: selecting a chapter pauses panning and zooms in on it, unselecting undoes both, and
 * the end of the stage scene loader's opening triggers the reward request. Chapters are found by
 * id in m_chapters, whose order also matters for the camera boundary.
 */
#include "game/ui/lobby/worldmap/UIWorldMap.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ChapterPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/worldmap/UIWorldMapChapter.h"
#include "game/ui/lobby/worldmap/WorldMapPanningZoomingCamera2D.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIWorldMap);

void UIWorldMap::describe(Fields<UIWorldMap>& f) {
    f("m_safeArea", &UIWorldMap::m_safeArea)("m_panningZoomingCamera", &UIWorldMap::m_panningZoomingCamera);
    f("m_chapters", &UIWorldMap::m_chapters)("m_zoomInOffstX", &UIWorldMap::m_zoomInOffstX);
}

void UIWorldMap::onCreated() {
    // The select message comes from the chapter markers, which send the chapter id along with it.
    registMessage(eUIMessage::SelectWorldMapChapter, &UIWorldMap::selectWorldMapChapterCallback);
    registMessage(eUIMessage::UnselectWorldMapChapter, &UIWorldMap::unselectWorldMapChapterCallback);
    registMessage(eUIMessage::StageSceneLoaderEndOpen, &UIWorldMap::stageSceneLoaderEndOpenCallback);
}

void UIWorldMap::initialize() {
    for (const Ref<UIWorldMapChapter>& chapter : m_chapters)
        chapter->initialize(m_safeArea);
    m_panningZoomingCamera->initialize();
    GameLocalDataHelper::getInstance()->requestGetStageStatus([this](const std::shared_ptr<LocalStageStatus>& status) {
        // The status holds stage ids, so the stage row is needed to get from a stage to its
        // chapter.
        setCameraPositionAtChapter(rowOf<StageRow>(status->playingStageId())->chapterId());
        alignCameraBoundyToLastOpenChapter(status->lastOpenStageId());
    });
}

Ref<UIWorldMapChapter> UIWorldMap::findChapter(int chapterId) const {
    const auto found =
        std::ranges::find(m_chapters, chapterId, [](const auto& chapter) { return chapter->chapterId(); });
    // Returns null for a chapter without a node on the map, so callers must check the result.
    return found != m_chapters.end() ? *found : nullptr;
}

void UIWorldMap::setCameraPositionAtChapter(int chapterId) {
    // Aims beside the chapter rather than at it: with an offset of 2, a chapter at x 10 gives a
    // target at x 12. An unknown chapter leaves the target unchanged.
    if (const Ref<UIWorldMapChapter> chapter = findChapter(chapterId))
        m_panningZoomingCamera->setDestPanPosition(chapter->object().position() + Vec3(m_zoomInOffstX, 0, 0));
}

void UIWorldMap::alignCameraBoundyToLastOpenChapter(int lastOpenStageId) {
    const int lastOpenChapterId = rowOf<StageRow>(lastOpenStageId)->chapterId();
    // Starting from the first chapter keeps the box valid even if the loop stops at once; the list
    // must not be empty.
    Vec3 low = m_chapters.front()->object().position();
    Vec3 high = low;
    for (const Ref<UIWorldMapChapter>& chapter : m_chapters) {
        // Stopping here is correct only because the list is sorted by id; an open chapter placed
        // after a closed one would be left out of the boundary.
        if (chapter->chapterId() > lastOpenChapterId)
            break;
        // min and max work on each axis separately, so chapters at (0, 5) and (4, 1) give a box
        // from (0, 1) to (4, 5).
        low = glm::min(low, chapter->object().position());
        high = glm::max(high, chapter->object().position());
    }
    m_panningZoomingCamera->alignCameraBoundary(low.x, low.y, high.x, high.y);
}

void UIWorldMap::selectWorldMapChapterCallback(int chapterId) {
    m_panningZoomingCamera->setIsPause(true);
    // The smallest orthographic size is the closest zoom.
    m_panningZoomingCamera->setDestOrthographicSize(m_panningZoomingCamera->orthogonalSizeRange().min);
    setCameraPositionAtChapter(chapterId);
}

void UIWorldMap::unselectWorldMapChapterCallback() {
    m_panningZoomingCamera->setIsPause(false);
    // Zooms out fully but sets no new pan target.
    m_panningZoomingCamera->setDestOrthographicSize(m_panningZoomingCamera->orthogonalSizeRange().max);
}

void UIWorldMap::requestReceiveChapterReward() {
    GameLocalDataHelper::getInstance()->request(
        Req_ReceiveChapterReward{}, [this](const Res_ReceiveChapterReward& res) {
            if (!res.isSuccess())
                return;
            for (const int chapterId : res.chapterIds) {
                const Ref<UIWorldMapChapter> chapter = findChapter(chapterId);
                // A missing node is logged and skipped, so the remaining chapters are still
                // refreshed.
                if (!chapter) {
                    Logx::error("Chapter {0} has no node on the world map", chapterId);
                    continue;
                }
                // Requests the status again, so that the chapter's reward display reflects what
                // has just been received.
                chapter->requestGetChapterStatus();
                if (res.gem)
                    SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gem, chapter->rewardParent(), m_safeArea);
            }
        });
}

} // namespace Game
