#pragma once

#include "engine/ui/Label.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {
using namespace Zelnor;

// The base of the markers that stand on a chapter.
class UIWorldMapChapterSatus : public UIComponent {
public:
    virtual void initialize(int chapterId, int /*lastOpenChapterId*/) { m_chapterId = chapterId; }

    int chapterId() const { return m_chapterId; }

private:
    int m_chapterId = 0;
};

// For a chapter that the tables do not have.
class UIWorldMapChapterLockSatus : public UIWorldMapChapterSatus {};

// For a chapter whose stages are all cleared on every difficulty.
class UIWorldMapChapterCompleteStatus : public UIWorldMapChapterSatus {
public:
    static void describe(Fields<UIWorldMapChapterCompleteStatus>& f);

    void initialize(int chapterId, int lastOpenChapterId) override;
    void onClick();

private:
    Ref<Label> m_chapterIdText;
};

// For any other chapter. While it is locked, it points to the stage that opens it.
class UIWorldMapChapterNormalStatus : public UIWorldMapChapterSatus {
public:
    struct ChapterLock {
        static void describe(Fields<ChapterLock>& f) {
            f("rootObject", &ChapterLock::rootObject)("toolTipParent", &ChapterLock::toolTipParent);
        }

        Ref<Object> rootObject;
        Ref<Object> toolTipParent;
    };

    static void describe(Fields<UIWorldMapChapterNormalStatus>& f);

    void initialize(int chapterId, int lastOpenChapterId) override;
    void onClick();
    void onLock();

    // One action, which runs before the chapter is selected.
    void addClickListener(UICallback action) { m_customAction = std::move(action); }
    void removeClickListener() { m_customAction = {}; }

private:
    void loadLockToolTip(int chapterId);

    Ref<Label> m_chapterIdText;
    Ref<Object> m_lastOpen;
    ChapterLock m_chapterLock;
    bool m_isOpen = false;
    UICallback m_customAction;
    int m_unlockStageDifficultyId = 0;
};

} // namespace Game
