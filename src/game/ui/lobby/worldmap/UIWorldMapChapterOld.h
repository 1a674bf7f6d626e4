#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {
using namespace Zelnor;

// The earlier design of a chapter's place on the map, with a single reward for clearing everything. No layout uses it.
class UIWorldMapChapterOld : public UIComponent {
public:
    struct AllClearReward {
        static void describe(Fields<AllClearReward>& f);

        Ref<Image> icon;
        Ref<Label> count;
        Ref<UIInteractableButton> button;
        Ref<Object> enableClaim;
        Ref<Object> received;
    };

    struct Unlock {
        static void describe(Fields<Unlock>& f);

        Ref<Object> rootObject;
        Ref<Object> lastPoint;
        Ref<Label> chapterIdText;
        Ref<Label> stageDifficultyCount;
        AllClearReward allClearReward;
    };

    static void describe(Fields<UIWorldMapChapterOld>& f);

    void initialize(Ref<Object> safeArea);
    void onClickChapterId();
    void setStageDifficultyCount(int clear, int max);
    void setAllClearReward(bool isReceived, int clear, int max);

private:
    int m_chapterId = 0;
    Unlock m_unlock;
    Ref<Object> m_lock;
    Ref<Object> m_safeArea;
};

} // namespace Game
