/*
 * Declares the stage window and the data that opens it. The data carries only a stage id; the
 * window adds the chosen difficulty, and the two together select the table row behind its
 * monsters, rewards and wave count.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/StageEnums.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

class UIStageDifficultyTab;
class UIStageMonsterScrollView;
class UIStageRewardScrollView;

struct UIStageWindowData : UIGameWindowData {
    int stageId = 0;
};

// The last step before a battle: the choice of a difficulty, with its monsters and rewards.
class UIStageWindow : public UIGameWindow {
public:
    static void describe(Fields<UIStageWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onSelectDifficulty(int tabId);
    void onBattle();

private:
    void setStage(int stageId);
    void requestGetStageProgress(int stageId);
    void initTab(int stageId, eStageDifficulty lastOpenDifficulty);
    void setWaveCount();
    int stageDifficultyId() const;

    Ref<Label> m_title;
    Ref<Image> m_stageIcon;
    Ref<Label> m_waveCount;
    Ref<UIStageDifficultyTab> m_difficultyTab;
    Ref<UIStageMonsterScrollView> m_monsterScrollView;
    Ref<UIStageRewardScrollView> m_rewardScrollView;
    // Stays 0 until setStage receives a stage id other than 0.
    int m_stageId = 0;
    // Set by the first onBattle(), so that a double press enters the stage once.
    bool m_isEnterStage = false;
    // Gives the wave count a difficulty before onSelectDifficulty is first called.
    eStageDifficulty m_selectDifficulty = eStageDifficulty::Easy;
};

} // namespace Game
