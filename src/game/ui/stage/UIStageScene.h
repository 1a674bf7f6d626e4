#pragma once

#include "game/ui/common/scene/UIGameScene.h"

namespace Game {

// The screen half of a stage. It starts the intro when the loading screen has opened.
class UIStageScene : public UIGameScene {
public:
    void onCreated() override;
};

} // namespace Game
