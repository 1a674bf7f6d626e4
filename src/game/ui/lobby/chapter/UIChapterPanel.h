/*
 * Pairs a sliding panel with the stage list inside it. The panel passes the chapter id down in the
 * list's data and forwards stage lookups to it.
 */
#pragma once

#include "engine/ui/Label.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {
using namespace Zelnor;

class LocalStageStatus;
class UIChapterScrollItem;

// The stages of one chapter, with the chosen one highlighted.
class UIChapterScrollView : public UIScrollView {
public:
    struct Data : BaseData {
        int chapterId = 0;
    };

    void onCreated() override;
    // Expects a Data, and replaces the items with those of its chapter.
    void initialize(const BaseData& baseData) override;

    // Empty if the chapter shown has no such stage.
    Ref<UIChapterScrollItem> findItem(int stageId) const;

private:
    void initItems(int chapterId, const std::shared_ptr<LocalStageStatus>& stageStatus);
    void selectWorldMapStageCallback(int stageId) { selectStage(stageId); }
    void selectStage(int stageId);
};

// Slides over the map while a chapter is selected.
class UIChapterPanel : public UIComponent {
public:
    // The numbers, 1 and 2, go straight to the Animator, so they must agree with its motions.
    NESTED_ENUM(eMotion, Open = 1, Close);

    static void describe(Fields<UIChapterPanel>& f);

    void setChapter(int chapterId);
    void onClose();
    // Bound by name in describe. Deactivating the panel any earlier would cut the slide short.
    void onAnimationEventEndClose() { object().setActive(false); }

    Ref<UIChapterScrollItem> findStageItem(int stageId) const;
    Ref<Object> scrollView() const { return &m_scrollView->object(); }

private:
    void initTitle(int chapterId);
    void initScrollView(int chapterId);
    void setMotion(eMotion motion);

    Ref<Label> m_mainTitle;
    Ref<Label> m_subTitle;
    Ref<UIChapterScrollView> m_scrollView;
};

} // namespace Game
