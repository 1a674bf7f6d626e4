/*
 * Shows the selected chapter's titles and stages in a sliding panel. setChapter starts the opening
 * motion, sets the titles and hands the chapter to the scroll view, which rebuilds its items and
 * scrolls to the stage being played. A later stage message only moves the highlight. Closing takes
 * two steps: onClose unselects the chapter and starts the closing motion, and
 * onAnimationEventEndClose deactivates the panel.
 */
#include "game/ui/lobby/chapter/UIChapterPanel.h"

#include "engine/animation/Animator.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalChapter.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/StageTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/eUIMessage.h"
#include "game/ui/lobby/chapter/UIChapterScrollItem.h"

namespace Game {

REGISTER_COMPONENT(UIChapterScrollView);
REGISTER_COMPONENT(UIChapterPanel);

void UIChapterScrollView::onCreated() {
    registMessage(eUIMessage::SelectWorldMapStage, &UIChapterScrollView::selectWorldMapStageCallback);
}

void UIChapterScrollView::initialize(const BaseData& baseData) {
    GameLocalDataHelper::getInstance()->requestGetStageStatus([&](const std::shared_ptr<LocalStageStatus>& status) {
        // The items must be in place first, since both the highlight and the search below go
        // through them.
        initItems(baseData.as<Data>().chapterId, status);
        selectStage(status->playingStageId());
        const Ref<UIChapterScrollItem> playing = findItem(status->playingStageId());
        // The stage being played may belong to another chapter. No item is found then, and the
        // list starts at its top.
        snapToVertical(playing ? getItemIndex(playing) : 0, true);
    });
}

Ref<UIChapterScrollItem> UIChapterScrollView::findItem(int stageId) const {
    return find<UIChapterScrollItem>([&](const auto& item) { return item->stageId() == stageId; });
}

void UIChapterScrollView::initItems(int chapterId, const std::shared_ptr<LocalStageStatus>& stageStatus) {
    // Without this the stages of the chapter shown before would stay in the list ahead of the new
    // ones.
    Dispose();
    UIChapterScrollItem::Data data;
    // All items share one status, so it is set once; only the stage id changes from item to item.
    data.stageStatus = stageStatus;
    for (const auto& row : tableOf<StageTable>().getStageRowsWithDifficulty(chapterId)) {
        data.stageId = row->id();
        addItem(data);
    }
}

// Every item is visited, so the old highlight goes off in the same pass that sets the new one. An
// id that is not in the list leaves nothing highlighted.
void UIChapterScrollView::selectStage(int stageId) {
    for (const auto& item : getItemEnumerator<UIChapterScrollItem>())
        item->select(item->stageId() == stageId);
}

void UIChapterPanel::describe(Fields<UIChapterPanel>& f) {
    f("m_mainTitle", &UIChapterPanel::m_mainTitle)("m_subTitle", &UIChapterPanel::m_subTitle);
    f("m_scrollView", &UIChapterPanel::m_scrollView);
    f.method("onClose", &UIChapterPanel::onClose);
    f.method("onAnimationEventEndClose", &UIChapterPanel::onAnimationEventEndClose);
}

void UIChapterPanel::setChapter(int chapterId) {
    // Chapter 0 stands for no chapter and leaves the panel as it is.
    if (chapterId == 0)
        return;
    // It may be sliding out, and would leave the map zoomed in with no way back.
    setMotion(eMotion::Open);
    initTitle(chapterId);
    initScrollView(chapterId);
}

void UIChapterPanel::onClose() {
    sendMessage(eUIMessage::UnselectWorldMapChapter);
    setMotion(eMotion::Close);
}

Ref<UIChapterScrollItem> UIChapterPanel::findStageItem(int stageId) const {
    return m_scrollView->findItem(stageId);
}

void UIChapterPanel::initTitle(int chapterId) {
    const auto row = rowOf<ChapterRow>(chapterId);
    // The chapter id is passed along as an argument for the title's text; the subtitle takes none.
    m_mainTitle->text = StringHelper::get(row->mainTitleId(), chapterId);
    m_subTitle->text = StringHelper::get(row->subTitleId());
}

void UIChapterPanel::initScrollView(int chapterId) {
    UIChapterScrollView::Data data;
    data.chapterId = chapterId;
    m_scrollView->initialize(data);
}

void UIChapterPanel::setMotion(eMotion motion) {
    object().get<Animator>()->setMotion(toInt(motion));
}

} // namespace Game
