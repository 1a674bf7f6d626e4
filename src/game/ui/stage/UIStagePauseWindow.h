#pragma once

#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

// Stops the battle's time, and offers the ways out of it.
class UIStagePauseWindow : public UIGameWindow {
public:
    static void describe(Fields<UIStagePauseWindow>& f);

    void initialize(const UIWidgetData& data) override;
    using UIGameWindow::onClose;
    void onClose() override;
    void onRetry();
    void onExit();
    void onAcqusitionCard() { openAcquiredCardsWindow(); }

private:
    static void openAcquiredCardsWindow();
};

// Opens that window, until a tutorial hides it.
class UIStageScenePauseButton : public UIComponent {
public:
    static void describe(Fields<UIStageScenePauseButton>& f);

    void onCreated() override;
    void onClick() { openStagePauseWindow(); }

private:
    static void openStagePauseWindow();
    void hide() { m_button->setActive(false); }

    Ref<Object> m_button;
};

} // namespace Game
