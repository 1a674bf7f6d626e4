#pragma once

#include "engine/ui/Image.h"
#include "game/ui/common/LoadWidget.h"

namespace Game {

// What several of the lobby's screens do alike.

// Greys the icon of a reward that has been taken.
void showAsTaken(Image& icon);

void playGaugeFillSound();
// Zooms to the stage's chapter, and opens its panel and the stage's window.
void goToStage(int stageId);

// The newest stage that may be played: the last open one, unless its chapter is still locked.
void requestQuickBattleStageId(const std::function<void(int stageId)>& callback);

} // namespace Game
