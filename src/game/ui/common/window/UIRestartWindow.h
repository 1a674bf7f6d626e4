#pragma once

#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

struct UIRestartWindowData : UIGameWindowData {
    bool isLoadTable = false;
};

// Covers the screen, then starts the game over. Only that scene change removes it.
class UIRestartWindow : public UIGameWindow {
public:
    void initialize(const UIWidgetData& data) override;
    void onAnimationOpenEndEvent() override;
    // The back key must not call the restart off: the language or the save has been replaced already.
    void back() override {}

private:
    bool m_isLoadTable = false;
};

} // namespace Game
