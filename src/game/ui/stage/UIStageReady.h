#pragma once

#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

using namespace Zelnor;

// Starts the battle when the player has not done so in time.
class UIStartBattleCountDown : public UIComponent {
public:
    static void describe(Fields<UIStartBattleCountDown>& f);

    void onCreated() override;
    void onAnimationStartEvent() { start(); }
    void start();
    void stop() { m_coolTime->stop(); }

private:
    void onEndStageIntroEvent();
    static void endCoolTime();

    Ref<UICoolTimeDt> m_coolTime;
};

// The button that starts the battle.
class UIStageSceneStartBattle : public UIComponent {
public:
    static void describe(Fields<UIStageSceneStartBattle>& f);

    void onCreated() override;
    void onClick();

    [[nodiscard]] Subscription addClickListener(std::function<void()> action);
    static void removeClickListener(Subscription& listener) { listener = {}; }
    Ref<Object> getTransform() const { return m_button->object(); }

private:
    void onSetStagePause(bool isPause) { m_button->setInteractable(!isPause); }

    Ref<UIInteractableButton> m_button;
};

// The controls between the intro and the battle. They take the corner that the hero's will have.
class UIStageReady : public Component {
public:
    static void describe(Fields<UIStageReady>& f);

    void onStarted() override;
    void beginBattle() { m_startBattleCountDown->stop(); }
    void onMoveToLobby();

private:
    Ref<UIStartBattleCountDown> m_startBattleCountDown;
    Ref<Object> m_panel;
    // Where the panel goes in the mirrored layout.
    Ref<Object> m_lb;
};

} // namespace Game
