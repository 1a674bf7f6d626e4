#pragma once

#include "engine/ui/Image.h"
#include "game/ui/stage/result/UIBattleResultWindow.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

// The victory: on to the next stage, or twice the rewards.
class UIBattleSuccessWindow : public UIBattleResultWindow {
public:
    // What doubling adds, shown before the player asks for it: a slot for each item of the rewards.
    struct Gifts {
        static void describe(Fields<Gifts>& f) {
            f("rootObject", &Gifts::rootObject)("icons", &Gifts::icons)("counts", &Gifts::counts);
        }

        Ref<Object> rootObject;
        std::vector<Ref<Image>> icons;
        std::vector<Ref<Label>> counts;
    };

    static void describe(Fields<UIBattleSuccessWindow>& f);

    void initialize(const UIWidgetData& data) override;
    bool isSuccess() const override { return true; }

    void onNextStage() { setCloseStatus(eCloseStatus::NextStage); }
    void onAds();

private:
    void checkNextStage();
    void checkSoldierTutorial();
    void checkChapterUnlock() const;
    static void countSuccess();
    void showDoubleGifts();

    Ref<UIInteractableButton> m_nextStage;
    Ref<UIInteractableButton> m_ad;
    Gifts m_doubleGifts;
    Ref<Object> m_retry;
};

} // namespace Game
