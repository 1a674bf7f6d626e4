#pragma once

#include "game/server/protocol/GameLocalProtocol.h"
#include "game/ui/common/GameUIHelper.h"
#include "support/EngineTest.h"

namespace Game {

// What start-up does before the first screen: tables, the run's helpers, a new player's server, pools and sound.
// <TestBoot/> on the first object of a test's scene does the same.
void bootGame();

// The Resource table with the lobby's and the battle's windows replaced by UI/ProbeWindow, whose title says what it
// was opened with.
std::string resourceTableWithProbeWindows();

// A booted game that shows an empty screen.
class UITest : public Testing::EngineTest {
protected:
    UITest();

    static GameUIHelper& ui() { return *GameUIHelper::getInstance(); }
    static GameLocalDataHelper& front() { return *GameLocalDataHelper::getInstance(); }

    // Instantiates a template written in the test on the lowest layer.
    Ref<Object> show(std::string xml) { return make(std::move(xml), ui().canvasGroup().getFirstSafeArea()); }
    // Sets what the player has, and tells the screen.
    static void hold(eCurrency type, std::int64_t count);
    static void enterBattle();

    // Targets are written as in a playtest script.
    static bool isShown(std::string_view target);
    static std::string textOf(std::string_view target);
    // Of the current window; "" for none.
    static std::string currentWindow();
};

} // namespace Game
