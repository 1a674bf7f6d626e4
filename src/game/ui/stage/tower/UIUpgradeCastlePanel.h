#pragma once

#include "game/ui/stage/tower/UIUpgradePanel.h"

namespace Game {

struct UIUpgradeCastlePanelData : UIUpgradePanelData {};

// Raises the keep, and with it its miners.
class UIUpgradeCastlePanel : public UIUpgradePanel {
public:
    void initialize(const UIWidgetData& data) override;

private:
    void requestGetCastle();
    void requestUpgradeCastle();
    void updateStats(const EntityStats& stats, int level);
};

} // namespace Game
