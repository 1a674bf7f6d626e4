#pragma once

#include "game/ui/stage/result/UIBattleResultWindow.h"
#include "zelnor/ui/button/UIInteractableButton.h"

namespace Game {

// The victory: on to the next stage, or twice the rewards.
class UIBattleSuccessWindow : public UIBattleResultWindow {
public:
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

    Ref<UIInteractableButton> m_nextStage;
    Ref<UIInteractableButton> m_ad;
    Ref<Object> m_retry;
};

} // namespace Game
