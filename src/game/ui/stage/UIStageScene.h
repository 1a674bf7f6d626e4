#pragma once

#include "game/ui/common/scene/UIGameScene.h"

namespace Game {

class UIHuntingButton;
class UIStageAnimator;
class UIStageBattle;
class UIStageBottomCommonMenu;
class UIStagePlaybackSpeed;
class UIStageReady;
class UIStageWaveInfo;

// The screen half of a stage. The stage's states call it as they begin and end; all else arrives as UI messages.
class UIStageScene : public UIGameScene {
public:
    static void describe(Fields<UIStageScene>& f);

    void onCreated() override;

    void beginInit(int stageId, int stageDifficultyId);
    void beginReady();
    // Also after a continue.
    void beginBattle();
    void endBattle();
    void beginContinue();

    Ref<UIStageAnimator> stageAnimator() const { return m_stageAnimator; }
    Ref<UIStageBattle> battle() const { return m_battle; }
    Ref<UIStageBottomCommonMenu> bottomCommonMenu() const { return m_bottomCommonMenu; }

private:
    Ref<UIStageAnimator> m_stageAnimator;
    Ref<UIStageBattle> m_battle;
    Ref<UIStageWaveInfo> m_waveInfo;
    Ref<UIStageReady> m_ready;
    Ref<UIStageBottomCommonMenu> m_bottomCommonMenu;
    Ref<UIHuntingButton> m_huntingButton;
    Ref<UIStagePlaybackSpeed> m_playbackSpeed;
};

} // namespace Game
