/*
 * Declares the tower version of the upgrade panel, which adds selling and repairing to the shared
 * rows and level. Its data adds the tower's id, map point and whether it was dead at opening.
 */
#pragma once

#include "game/ui/stage/tower/TowerPanelButtons.h"
#include "game/ui/stage/tower/UIUpgradePanel.h"

namespace Game {

class LocalTower;

struct UIUpgradeTowerPanelData : UIUpgradePanelData {
    int towerId = 0;
    int mapPointId = 0;
    bool isDead = false;
};

// Upgrades, repairs or sells a tower, which shows its range meanwhile.
class UIUpgradeTowerPanel : public UIUpgradePanel {
public:
    static void describe(Fields<UIUpgradeTowerPanel>& f) {
        f("m_undeploy", &UIUpgradeTowerPanel::m_undeploy)("m_repair", &UIUpgradeTowerPanel::m_repair);
    }

    void Dispose() override;
    void initialize(const UIWidgetData& data) override;

private:
    // Looks the tower up by uuid on each call instead of keeping a reference to it.
    Ref<OurTower> tower() const;
    bool isEnableUpgrade() const;
    void markTower(bool isMarked) const;
    void requestGetTower(int mapPointId);
    void requestUpgradeTower();
    void updateStats(const EntityStats& stats, const LocalTower& tower);

    Ref<UITowerPanelUndeploy> m_undeploy;
    Ref<UITowerPanelRepair> m_repair;
    // Kept from the panel data for the upgrade request.
    int m_mapPointId = 0;
};

} // namespace Game
