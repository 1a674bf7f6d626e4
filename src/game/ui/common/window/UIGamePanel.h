#pragma once

#include "game/common/ResourceIds.h"
#include "game/ui/common/eUIMessage.h"
#include "zelnor/ui/hud/UIHudPositionSync.h"
#include "zelnor/ui/window/UIPanel.h"

namespace Game {

using namespace Zelnor;

struct UIGamePanelData : UIPanelData {
    eResource resourceId = eResource::None;
};

// The base of the game's panels.
class UIGamePanel : public UIPanel {
public:
    // Its pause replaces any earlier ones, so that one resume ends it.
    static void setStagePause(bool pause);
};

// A panel that stays over an object of the world.
class UIGameSyncPositionPanel : public UIGamePanel {
public:
    using UIGamePanel::onClose;
    void onClose() override;
    void onDisabled() override { m_positionSync.stopIfInactive(object()); }

    void startSyncPosition(Ref<Object> target);
    void stopSyncPosition() { m_positionSync.stop(); }

private:
    UIHudPositionSync m_positionSync;
};

} // namespace Game
