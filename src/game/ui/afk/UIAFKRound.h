#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

// The round, the clock and the gold of a run, with the buttons that start and stop it.
class UIAFKRound : public UIComponent {
public:
    static void describe(Fields<UIAFKRound>& f);

    void onCreated() override;
    void initialize();
    void onStart();
    void onStop();

    float playTime() const { return m_playTime; }
    int acquiredGold() const { return m_acquiredGold; }
    bool isPlaying() const { return m_stop->isActiveSelf(); }

private:
    void setPlaying(bool isPlaying);
    void setRound(int round);
    void setPlayTime(float seconds);
    void setAcquiredGold(int gold);
    void addAcquiredGold(int gold) { setAcquiredGold(m_acquiredGold + gold); }
    Routine coPlayTime();

    Ref<Label> m_roundText;
    Ref<Label> m_playTimeText;
    Ref<Label> m_acquiredGoldText;
    Ref<Object> m_start;
    Ref<Object> m_stop;
    float m_playTime = 0;
    int m_acquiredGold = 0;
};

struct UIAFKRoundResultWindowData : UIGameWindowData {
    int round = 0;
    float playTime = 0;
    int acquiredGold = 0;
};

// Sums up a run that the player has stopped. Closing it makes the field ready for the next.
class UIAFKRoundResultWindow : public UIGameWindow {
public:
    static void describe(Fields<UIAFKRoundResultWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void onClose() override;

private:
    Ref<Label> m_round;
    Ref<Label> m_playTime;
    Ref<Label> m_acquiredGold;
};

} // namespace Game
